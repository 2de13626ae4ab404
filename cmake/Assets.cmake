# Fills <build>/assets, where the game looks for its resources: links to what is used as written, and the pictures
# and sounds that the tools derive.
find_program(PYTHON python3 REQUIRED)
set(ASSETS ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSETS})

foreach(entry texts shaders settings)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${entry} ${ASSETS}/${entry} SYMBOLIC)
endforeach()

add_custom_target(assets)

# derive_assets(FOLDER TOOL glob...): runs the tool again whenever a file that matches a glob has changed.
function(derive_assets folder tool)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(stamp ${PROJECT_BINARY_DIR}/${folder}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${PYTHON} -B ${PROJECT_SOURCE_DIR}/${tool} ${ASSETS}/${folder}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${sources}
        COMMENT "Making the ${folder}")
    add_custom_target(${folder} DEPENDS ${stamp})
    add_dependencies(assets ${folder})
endfunction()

derive_assets(pictures tools/art/build.py tools/art/*.py)
if(THRENMOOR_SOUNDS)
    derive_assets(sounds tools/sound/build.py tools/sound/*.py assets/sound/*)
endif()
