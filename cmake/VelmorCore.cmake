# Helpers shared by the subsystem folders.

set_property(GLOBAL PROPERTY VELMOR_CORE_LIBRARIES "")

# velmor_core_library(NAME SOURCES...): a static library of the core. It may link other core
# libraries, Qt Core at most, never a GUI module; velmor_check_core_libraries() enforces it.
function(velmor_core_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY VELMOR_CORE_LIBRARIES ${name})
endfunction()

# Walks the link closure of every core library and stops the configure step when a GUI
# module turns up in it.
function(velmor_check_core_libraries)
    get_property(cores GLOBAL PROPERTY VELMOR_CORE_LIBRARIES)
    foreach(core ${cores})
        set(pending ${core})
        set(seen "")
        while(pending)
            list(POP_FRONT pending item)
            if(item IN_LIST seen)
                continue()
            endif()
            list(APPEND seen ${item})
            if(item MATCHES "Qt6?::(Gui|Widgets|Multimedia|PrintSupport|Svg|OpenGL|Quick)")
                message(FATAL_ERROR "core library ${core} links the GUI module ${item}")
            endif()
            if(TARGET ${item})
                get_target_property(libs ${item} LINK_LIBRARIES)
                if(libs)
                    list(APPEND pending ${libs})
                endif()
                get_target_property(ilibs ${item} INTERFACE_LINK_LIBRARIES)
                if(ilibs)
                    list(APPEND pending ${ilibs})
                endif()
            endif()
        endwhile()
    endforeach()
endfunction()

# velmor_gtest(NAME SOURCES... LIBS libs...): a GoogleTest executable registered with ctest.
function(velmor_gtest name)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBS} GTest::gtest GTest::gtest_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin
        PROPERTIES ENVIRONMENT "VELMOR_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data;VELMOR_BIN=${CMAKE_BINARY_DIR}/bin")
endfunction()

# velmor_fuzz_target(NAME SOURCE LIBS...): a libFuzzer target, built only with VELMOR_FUZZ.
function(velmor_fuzz_target name source)
    if(NOT VELMOR_FUZZ)
        return()
    endif()
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endfunction()
