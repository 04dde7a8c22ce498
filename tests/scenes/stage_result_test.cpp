#include "stage_fixture.h"
#include "support/recorded_shots.h"

namespace support {
namespace {

constexpr PiecePlacement oneEnemy[] = {enemyUnderShot};
constexpr PiecePlacement twoEnemies[] = {enemyUnderShot, enemyAside};

Shots missesThenAHit(int misses) {
  Shots shots(static_cast<std::size_t>(misses), intoTheWater);
  shots.push_back(ontoTheDeck);
  return shots;
}

TEST(Result, AWinIsRatedAndRewardedByTheShotsLeft) {
  const struct {
    int misses;
    std::size_t anchors;
    std::string rating, score, shownScore;
  } cases[] = {{0, 3, "5", "85000", "85,000"},
               {1, 2, "4", "65000", "65,000"},
               {2, 1, "3", "45000", "45,000"},
               {4, 0, "1", "5000", "5,000"}};
  for (const auto& [misses, anchors, rating, score, shownScore] : cases) {
    Player player = playerIn(oneEnemy);
    playShots(player, missesThenAHit(misses));
    EXPECT_EQ(player.platform().played.back(), "youwin.mp3");
    EXPECT_EQ(player.file("result103.data"), rating);
    EXPECT_EQ(player.file("stage103.data"), score);
    EXPECT_EQ(player.findAll("pic_anchor_o.png").size(), anchors);
    EXPECT_EQ(player.findAll("pic_anchor.png").size(), 3 - anchors);
    EXPECT_TRUE(player.sees("btn_nextlevel.png", {394, 186}));
    EXPECT_TRUE(player.sees("Best Score For This Level: " + shownScore));
    EXPECT_FALSE(player.sees("Score: " + shownScore));
    player.wait(1s);
    EXPECT_TRUE(player.sees("Score: " + shownScore));
  }
}

TEST(Result, ALossKeepsItsScoreButNoRatingAndOffersNoWayOn) {
  Player player = playerIn(twoEnemies);
  playShots(player, Shots{ontoTheDeck, intoTheWater, intoTheWater, intoTheWater, intoTheWater});
  player.wait(2s);
  EXPECT_EQ(player.platform().played.back(), "youlose.mp3");
  EXPECT_TRUE(player.sees("bg_lose.png") && player.sees("btn_restart.png", {338, 186}));
  for (const char* absent : {"btn_nextlevel.png", "pic_anchor.png", "5,000", "Score: 5,000"}) {
    EXPECT_FALSE(player.sees(absent)) << absent;
  }
  EXPECT_EQ(player.file("stage103.data"), "5000");
  EXPECT_EQ(player.file("result103.data"), "0");
}

// A round of 65,000 rated 4. A number saved with a text editor ends in a line end.
TEST(Result, BestsOnlyRiseAndATextThatIsNoNumberCountsAsZero) {
  const struct {
    std::string score, rating, newScore, newRating, shownBest;
  } cases[] = {{"90000", "3", "90000", "4", "90,000"},
               {"100", "5", "65000", "5", "65,000"},
               {"90000\n", " 5\t\r\n", "90000\n", " 5\t\r\n", "90,000"},
               {"\n", "3\n", "65000", "4", "65,000"},
               {"", "junk", "65000", "4", "65,000"},
               {"9 0000", "4\n\n", "65000", "4\n\n", "65,000"},
               {std::string(300, '9'), "+5", "65000", "4", "65,000"}};
  for (const auto& [score, rating, newScore, newRating, shownBest] : cases) {
    Player player = playerIn(oneEnemy, {{"stage103.data", score}, {"result103.data", rating}});
    playShots(player, missesThenAHit(1));
    EXPECT_EQ(player.file("stage103.data"), newScore);
    EXPECT_EQ(player.file("result103.data"), newRating);
    EXPECT_TRUE(player.sees("Best Score For This Level: " + shownBest)) << score;
  }
}

// As on a failing disk, once another copy of the game has saved a better best than the round's
// 65,000 rated 4 since the stage opened. This copy knows of none.
TEST(Result, ABestThatCannotBeReadWhenTheRoundEndsIsLeftAsItIs) {
  const struct {
    std::string unreadable, savedMeanwhile, newScore, newRating;
  } cases[] = {{"stage103.data", "99999", "99999", "4"}, {"result103.data", "5", "65000", "5"}};
  for (const auto& [unreadable, savedMeanwhile, newScore, newRating] : cases) {
    Player player = playerAtCannon(oneEnemy, {{"stage103.data", "100"}, {"result103.data", "3"}});
    player.platform().documents[unreadable] = savedMeanwhile;
    player.platform().unreadable = {unreadable};
    playShots(player, missesThenAHit(1));
    EXPECT_EQ(player.file("stage103.data"), newScore) << unreadable;
    EXPECT_EQ(player.file("result103.data"), newRating) << unreadable;
    EXPECT_THAT(player.platform().errorLines,
                testing::ElementsAre("cannot save /home/player/saves/" + unreadable +
                                     ", which cannot be read: Permission denied"));
    EXPECT_TRUE(player.sees("Best Score For This Level: 65,000")) << unreadable;
    // and the round counts for the rest of the game
    player.wait(1s);
    ASSERT_TRUE(player.tapOn("btn_menu.png"));
    player.wait(1s);
    EXPECT_TRUE(player.sees("btn_stagemenu4.png")) << unreadable;
    EXPECT_EQ(player.findAll("pic_anchor_o.png").size(), 2U) << unreadable;
  }
}

// What another copy of the game may save meanwhile, against a round of 65,000 rated 4.
Files betterSave() { return {{"stage103.data", "90000"}, {"result103.data", "5"}}; }
Files worseSave() { return {{"stage103.data", "50000"}, {"result103.data", "3"}}; }

// How a round's end can fail to save: on a full disk; with the hold refused, as while another copy
// of the game has stalled in the middle of a save; or with the folder's sync failing once the new
// text is in place.
enum class Fault { diskIsFull, holdsAreRefused, syncFails };

void setFault(FakePlatform& platform, Fault fault, bool isOn) {
  platform.diskIsFull = isOn && fault == Fault::diskIsFull;
  platform.holdsAreRefused = isOn && fault == Fault::holdsAreRefused;
  platform.syncFails = isOn && fault == Fault::syncFails;
}

// What the player is told of a file that the fault keeps from being saved.
std::string reportOf(Fault fault, const std::string& file) {
  const std::string saving = "cannot save /home/player/saves/" + file + ": ";
  switch (fault) {
    case Fault::diskIsFull:
      return saving + "No space left on device";
    case Fault::holdsAreRefused:
      return saving + "another program keeps the save folder locked";
    case Fault::syncFails:
      return saving + "Input/output error";
  }
  return saving + "(no such fault)";
}

// The first round, of 65,000 rated 4, fails to save both bests, and stage 103 keeps its 100 rated
// 0 unless the fault struck after the write. Then the disk takes writes again, or only after
// another round has failed too, and a round of 45,000 rated 3, 65,000 rated 4 or 85,000 rated 5
// ends in the same stage or the next, or several rounds do. Stage 103's score is saved once at
// most, and then as what it ends holding.
TEST(Result, ABestThatCouldNotBeSavedIsSavedAtALaterRoundsEnd) {
  enum class Then { restart, next };
  struct Round {
    Then then;
    int misses;
    Files savedByAnotherCopy{};  // meanwhile
    bool filesUnreadable = false;
    bool faultStays = false;
  };
  const Files saveUnread{{"stage103.data", "99999"}};
  const struct {
    std::string what;
    std::vector<Round> rounds;
    std::string score, rating, shownBest;  // stage 103's files, and the last panel
    Fault fault = Fault::diskIsFull;       // of the first round's end
  } cases[] = {
      {"lower", {{Then::restart, 2}}, "65000", "4", "65,000"},
      {"equal", {{Then::restart, 1}}, "65000", "4", "65,000"},
      {"higher", {{Then::restart, 0}}, "85000", "5", "85,000"},
      {"lower, next stage", {{Then::next, 2}}, "65000", "4", "45,000"},
      {"higher, next stage", {{Then::next, 0}}, "65000", "4", "85,000"},
      {"better save", {{Then::restart, 0, betterSave()}}, "90000", "5", "90,000"},
      {"worse save", {{Then::restart, 2, worseSave()}}, "65000", "4", "65,000"},
      {"unreadable", {{Then::restart, 2, saveUnread, true}}, "99999", "0", "65,000"},
      {"unreadable, then read",
       {{Then::restart, 2, saveUnread, true}, {Then::next, 2}},
       "99999",
       "4",
       "45,000"},
      {"failed again",
       {{Then::restart, 2, {}, false, true}, {Then::restart, 2}},
       "65000",
       "4",
       "65,000"},
      {"failed again, next stage",
       {{Then::next, 2, {}, false, true}, {Then::restart, 2}},
       "65000",
       "4",
       "45,000"},
      {"hold refused", {{Then::restart, 2}}, "65000", "4", "65,000", Fault::holdsAreRefused},
      {"hold refused, worse save, next stage",
       {{Then::next, 2, worseSave()}},
       "65000",
       "4",
       "45,000",
       Fault::holdsAreRefused},
      {"sync failed", {{Then::restart, 2}}, "65000", "4", "65,000", Fault::syncFails},
      {"sync failed, better save",
       {{Then::restart, 2, betterSave()}},
       "90000",
       "5",
       "90,000",
       Fault::syncFails},
  };
  for (const auto& [what, rounds, score, rating, shownBest, fault] : cases) {
    SCOPED_TRACE(what);
    Player player = playerIn(oneEnemy, {{"stage103.data", "100"}, {"result103.data", "0"}});
    FakePlatform& platform = player.platform();
    setFault(platform, fault, true);
    playShots(player, missesThenAHit(1));
    EXPECT_THAT(platform.errorLines, testing::ElementsAre(reportOf(fault, "stage103.data"),
                                                          reportOf(fault, "result103.data")));
    const bool landed = fault == Fault::syncFails;
    EXPECT_EQ(player.file("stage103.data"), landed ? "65000" : "100");
    EXPECT_EQ(player.file("result103.data"), landed ? "4" : "0");
    const std::size_t writesBefore = platform.writes.size();
    for (const Round& round : rounds) {
      setFault(platform, fault, round.faultStays);
      platform.unreadable.clear();
      player.wait(1s);
      ASSERT_TRUE(
          player.tapOn(round.then == Then::restart ? "btn_restart.png" : "btn_nextlevel.png"));
      ASSERT_TRUE(player.waitFor("btn_pause.png"));
      platform.savedByAnotherCopy = round.savedByAnotherCopy;
      if (round.filesUnreadable) platform.unreadable = {"stage103.data", "result103.data"};
      playShots(player, missesThenAHit(round.misses));
    }
    EXPECT_EQ(player.file("stage103.data"), score);
    EXPECT_EQ(player.file("result103.data"), rating);
    EXPECT_TRUE(player.sees("Best Score For This Level: " + shownBest));
    std::vector<std::string> scoresSaved;
    for (std::size_t n = writesBefore; n < platform.writes.size(); ++n) {
      const auto& [file, text] = platform.writes[n];
      if (file == "stage103.data") scoresSaved.push_back(text);
    }
    EXPECT_THAT(scoresSaved, testing::AnyOf(testing::IsEmpty(), testing::ElementsAre(score)));
  }
}

// The round, of 65,000 rated 4, could not save its bests, or only its score was new and could not
// be saved, or it could. Then the game is closed, from the stage or from the menu, before another
// round ends: on a device, the stage ends the process at once.
TEST(Result, ABestThatCouldNotBeSavedIsSavedWhenTheGameCloses) {
  const struct {
    std::string what;
    std::optional<Fault> fault;
    Files savedByAnotherCopy;  // meanwhile
    bool onADevice, fromTheMenu;
    std::string score, rating;
    std::string ratingBefore = "0";
  } cases[] = {
      {"full disk", Fault::diskIsFull, {}, false, false, "65000", "4"},
      {"only the score", Fault::diskIsFull, {}, false, false, "65000", "4", "4"},
      {"hold refused", Fault::holdsAreRefused, {}, false, false, "65000", "4"},
      {"on a device", Fault::diskIsFull, {}, true, false, "65000", "4"},
      {"from the menu", Fault::diskIsFull, {}, false, true, "65000", "4"},
      {"better save", Fault::diskIsFull, betterSave(), false, false, "90000", "5"},
      {"worse save", Fault::diskIsFull, worseSave(), false, false, "65000", "4"},
      {"saved", std::nullopt, {}, false, false, "65000", "4"},
  };
  for (const auto& [what, fault, savedByAnotherCopy, onADevice, fromTheMenu, score, rating,
                    ratingBefore] : cases) {
    SCOPED_TRACE(what);
    Player player =
        playerIn(oneEnemy, {{"stage103.data", "100"}, {"result103.data", ratingBefore}});
    FakePlatform& platform = player.platform();
    if (fault) setFault(platform, *fault, true);
    playShots(player, missesThenAHit(1));
    if (fault) setFault(platform, *fault, false);
    if (fromTheMenu) {
      player.wait(1s);
      ASSERT_TRUE(player.tapOn("btn_menu.png"));
      ASSERT_TRUE(player.waitFor("btn_stagemenu3.png"));
    }
    platform.onDevice = onADevice;
    platform.savedByAnotherCopy = savedByAnotherCopy;
    const int callsBefore = platform.documentCalls;
    const std::size_t reportsBefore = platform.errorLines.size();

    player.close();
    EXPECT_EQ(platform.processEnded, onADevice);
    EXPECT_EQ(player.file("stage103.data"), score);
    EXPECT_EQ(player.file("result103.data"), rating);
    EXPECT_EQ(platform.errorLines.size(), reportsBefore);
    if (!fault) {
      EXPECT_EQ(platform.documentCalls, callsBefore);
    }
  }
}

// As when the game runs twice on the same files, and the other copy saves a better round.
TEST(Result, ARoundIsComparedWithTheBestsStoredWhenItEnds) {
  Player player = playerIn(oneEnemy);
  player.platform().savedByAnotherCopy = betterSave();
  playShots(player, missesThenAHit(1));
  EXPECT_EQ(player.file("stage103.data"), "90000");
  EXPECT_EQ(player.file("result103.data"), "5");
  EXPECT_TRUE(player.sees("Best Score For This Level: 90,000"));

  // The round's own saves are made before the other copy may save again.
  Player another = playerIn(oneEnemy, {{"stage103.data", "90000"}, {"result103.data", "5"}});
  another.platform().documents.clear();
  playShots(another, missesThenAHit(1));
  EXPECT_EQ(another.file("stage103.data"), "65000");
  EXPECT_EQ(another.file("result103.data"), "4");
  EXPECT_TRUE(another.sees("Best Score For This Level: 65,000"));
  EXPECT_THAT(another.platform().savedWithoutAHold, testing::IsEmpty());
}

TEST(Result, ARoundWonWithoutAShotIsRatedFive) {
  const PiecePlacement fallsToItsEnd[] = {{enemy1, 800, 100}};
  Player player = playerAtCannon(fallsToItsEnd);
  player.tap({250, 186});  // where the menu button is about to be
  EXPECT_EQ(player.scene(), "stage103");
  EXPECT_EQ(player.file("result103.data"), "5");
  EXPECT_EQ(player.file("stage103.data"), "105000");
}

TEST(Result, ATouchThatEndsTheRoundStopsTheShotWhereverItIs) {
  const PiecePlacement fallsToItsEnd[] = {{enemy1, 900, 100}};
  for (const Point release : {intoTheWater, ontoTheDeck}) {
    for (engine::Frames delay{}; delay < 5s; delay += engine::Frames(2)) {
      Player player = playerAtCannon(fallsToItsEnd);
      player.fire(release);
      player.wait(delay);
      player.tap(emptySky);
      EXPECT_FALSE(player.waitUntil([&] { return player.sees(prompt) || canAim(player); }, 3s));
      EXPECT_EQ(player.platform().played.back(), "youwin.mp3") << delay.count();
      EXPECT_EQ(player.heard("youwin.mp3"), 1);
    }
  }
}

TEST(Result, TheButtonsLeadOnByTheStagesNumber) {
  const struct {
    std::string stageId, button, leadsTo, stageToOpen, tapSound;
  } cases[] = {
      {"101", "btn_restart.png", "loadstage2", "101", "tapsound.ogg"},
      {"102", "btn_restart.png", "loadstage3", "102", "tapsound.mp3"},
      {"109", "btn_nextlevel.png", "loadstage2", "110", "tapsound.mp3"},
      {"110", "btn_nextlevel.png", "areaselectmenu", "110", "tapsound.mp3"},
      {"201", "btn_menu.png", "stagemenu2", "(none)", "tapsound.mp3"},
  };
  for (const auto& [stageId, button, leadsTo, stageToOpen, tapSound] : cases) {
    Player player = playerInStage(stageId);
    playShots(player, readRecordedShots().at(stageId));
    ASSERT_TRUE(player.tapOn(button));
    EXPECT_EQ(player.scene(), leadsTo);
    EXPECT_EQ(player.file("stage_no.data"), stageToOpen);
    EXPECT_EQ(player.platform().played.back(), tapSound);
    EXPECT_TRUE(player.platform().playing.empty());
  }
}

TEST(ConsoleLines, OnlyTheFirstStagesWriteTheirExtraOnes) {
  for (const auto& [stageId, hits, scores] :
       {std::tuple{"101", true, true}, {"102", false, true}, {"103", false, false}}) {
    Player player = playerInStage(stageId);
    playShots(player, readRecordedShots().at(stageId));
    const auto wrote = [&](const std::string& line) {
      return std::ranges::count(player.platform().lines, line) > 0;
    };
    EXPECT_EQ(wrote("=============ghostObject Hit Event============="), hits);
    EXPECT_EQ(wrote("resultdataFilename:result" + std::string(stageId) + ".data"), hits);
    EXPECT_EQ(wrote("Score: 5000") && wrote("Score: 10000"), scores);
    EXPECT_FALSE(wrote("Score: 20000"));
  }
}

}  // namespace
}  // namespace support
