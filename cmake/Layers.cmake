# add_layer(NAME FOLDERS folder... [ABOVE layer])
#
# A library of all sources in the given folders of src/. Its include path holds links to those folders alone, so an
# include that points up the layers does not compile.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "ABOVE" "FOLDERS")
    set(visible ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${visible})

    set(sources ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
    foreach(folder IN LISTS layer_FOLDERS)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${visible}/${folder} SYMBOLIC)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${visible})
    target_link_libraries(${name} PUBLIC ${layer_ABOVE})
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()
