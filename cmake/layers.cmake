# The layers of src/ include only what they link. Every library there registers the files it is
# made of with add_layer_files; check_layers, called once all of them are known, makes the build
# fail on an include that points up or sideways, naming the file and the include.

function(add_layer_files target)
  list(TRANSFORM ARGN PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/" OUTPUT_VARIABLE globs)
  set_property(TARGET ${target} PROPERTY layer_globs ${globs})
  set_property(GLOBAL APPEND PROPERTY layers ${target})
endfunction()

# The layers that a target reaches through its links, itself included.
function(reached_layers target out)
  set(reached ${target})
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending current)
    get_target_property(type ${current} TYPE)
    if(type STREQUAL INTERFACE_LIBRARY)
      get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${current} LINK_LIBRARIES)
    endif()
    foreach(link IN LISTS links)
      if(TARGET ${link} AND NOT link IN_LIST reached)
        get_target_property(globs ${link} layer_globs)
        if(globs)
          list(APPEND reached ${link})
          list(APPEND pending ${link})
        endif()
      endif()
    endforeach()
  endwhile()
  set(${out} ${reached} PARENT_SCOPE)
endfunction()

function(check_layers)
  get_property(layers GLOBAL PROPERTY layers)
  set(rules "")
  set(all_files "")
  foreach(layer IN LISTS layers)
    get_target_property(globs ${layer} layer_globs)
    file(GLOB files CONFIGURE_DEPENDS ${globs})
    list(APPEND all_files ${files})
    reached_layers(${layer} reached)
    list(JOIN globs "," globs)
    list(JOIN reached "," reached)
    string(APPEND rules "${layer}|${globs}|${reached}\n")
  endforeach()
  set(rules_file "${CMAKE_CURRENT_BINARY_DIR}/layers.txt")
  file(WRITE "${rules_file}" "${rules}")

  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/layers.checked")
  set(checker "${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" -DRULES=${rules_file} -DROOT=${CMAKE_CURRENT_SOURCE_DIR}
            -P "${checker}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
    DEPENDS ${all_files} "${rules_file}" "${checker}"
    COMMENT "Checking that includes point down the layers"
    VERBATIM)
  add_custom_target(layers ALL DEPENDS "${stamp}")
endfunction()
