# Parsing the toolkit's headers is half of compiling most of our files: every library parses the
# common ones once (a precompiled header of its own). BREVANO_PCH=OFF reads them as usual.
option(BREVANO_PCH "Precompile the toolkit headers every file reads" ON)
set(BREVANO_PRECOMPILED
    <QtCore/QDateTime> <QtCore/QDir> <QtCore/QFile> <QtCore/QFileInfo> <QtCore/QHash>
    <QtCore/QJsonArray> <QtCore/QJsonDocument> <QtCore/QJsonObject> <QtCore/QList> <QtCore/QMap>
    <QtCore/QObject> <QtCore/QRegularExpression> <QtCore/QString> <QtCore/QStringList>
    <QtCore/QTimer> <QtCore/QUrl> <QtCore/QVariant> <QtGui/QColor> <QtGui/QImage>
    <QtQml/QQmlEngine> <QtQml/qqmlprivate.h> <QtQml/qjsvalue.h> <QtQml/qjsprimitivevalue.h>)

# brevano_precompile(<target>): the common toolkit headers precompiled for that target.
function(brevano_precompile target)
    if(BREVANO_PCH)
        target_precompile_headers(${target} PRIVATE ${BREVANO_PRECOMPILED})
    endif()
endfunction()

# brevano_folder_library(<folder> [DEPENDS targets...])
# One static library per source folder; every .cpp/.h in the folder belongs to it.
function(brevano_folder_library folder)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB _sources CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp"
        "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    set(_target brevano_${folder})
    list(FILTER _sources INCLUDE REGEX "\\.cpp$")
    if(_sources)
        file(GLOB _all CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
        add_library(${_target} STATIC ${_all})
        target_include_directories(${_target} PUBLIC "${PROJECT_SOURCE_DIR}")
        target_link_libraries(${_target} PUBLIC ${ARG_DEPENDS})
        brevano_precompile(${_target})
    else()
        # A folder whose first sources have not landed yet.
        add_library(${_target} INTERFACE)
        target_include_directories(${_target} INTERFACE "${PROJECT_SOURCE_DIR}")
        target_link_libraries(${_target} INTERFACE ${ARG_DEPENDS})
    endif()
endfunction()

# The tests' own code is compiled without optimisation: it is never what a test measures, and the
# optimiser is most of the time a sanitizer build spends on a test file.
set(BREVANO_TEST_CODE_OPTIONS -O0)

# brevano_folder_tests(<folder> [DEPENDS targets...] [WINDOW names...])
# Each tests/<folder>/tst_<name>.cpp becomes an executable and a CTest test named <folder>_<name>,
# run in a throw-away HOME with the offscreen platform; the <name>s listed after WINDOW run in real
# windows on a virtual X display instead, drawn with OpenGL.
function(brevano_folder_tests folder)
    cmake_parse_arguments(ARG "" "" "DEPENDS;WINDOW" ${ARGN})
    file(GLOB _tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp")
    # The folder's test programs share one precompiled copy of the toolkit's headers, made with
    # exactly their definitions (the test library's differ from folder to folder).
    set(_pch "")
    list(LENGTH _tests _count)
    if(BREVANO_PCH AND _count GREATER_EQUAL 3)
        set(_pch ${folder}_testpch)
        add_library(${_pch} OBJECT "${PROJECT_SOURCE_DIR}/tests/common/precompiled.cpp")
        target_link_libraries(${_pch} PRIVATE brevano_testcommon ${ARG_DEPENDS} Qt6::Test)
        target_compile_definitions(${_pch} PRIVATE
            BREVANO_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
        target_precompile_headers(${_pch} PRIVATE "${PROJECT_SOURCE_DIR}/tests/common/precompiled.h")
        target_compile_options(${_pch} PRIVATE ${BREVANO_TEST_CODE_OPTIONS})
        set_target_properties(${_pch} PROPERTIES AUTOMOC OFF)
    endif()
    foreach(_src IN LISTS _tests)
        get_filename_component(_name "${_src}" NAME_WE)
        string(REGEX REPLACE "^tst_" "" _short "${_name}")
        set(_exe ${folder}_${_name})
        # A test includes its own moc output ("tst_<name>.moc"), which moc makes from that file
        # alone. The automatic moc would read every toolkit header the program's include paths
        # reach and add an empty unit compiled with the precompiled headers: seconds per program.
        # Its own target, so it waits for no library the test links.
        set(_moc_dir "${CMAKE_CURRENT_BINARY_DIR}/${_exe}_moc")
        qt_generate_moc("${_src}" "${_moc_dir}/${_name}.moc")
        add_custom_target(${_exe}_moc DEPENDS "${_moc_dir}/${_name}.moc")
        add_executable(${_exe} "${_src}")
        set_target_properties(${_exe} PROPERTIES AUTOMOC OFF)
        target_include_directories(${_exe} PRIVATE "${_moc_dir}")
        add_dependencies(${_exe} ${_exe}_moc)
        target_link_libraries(${_exe} PRIVATE brevano_testcommon ${ARG_DEPENDS} Qt6::Test)
        target_compile_options(${_exe} PRIVATE ${BREVANO_TEST_CODE_OPTIONS})
        target_compile_definitions(${_exe} PRIVATE
            BREVANO_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
        if(_pch)
            target_precompile_headers(${_exe} REUSE_FROM ${_pch})
        else()
            # The precompiled headers bring it to the others.
            target_compile_options(${_exe} PRIVATE
                -include "${PROJECT_SOURCE_DIR}/tests/common/trywait.h")
        endif()
        set(_runner run-isolated.sh)
        if(_short IN_LIST ARG_WINDOW)
            set(_runner run-window.sh)
        endif()
        add_test(NAME ${folder}_${_short}
            COMMAND "${PROJECT_SOURCE_DIR}/tests/common/${_runner}" $<TARGET_FILE:${_exe}>)
        set_tests_properties(${folder}_${_short} PROPERTIES TIMEOUT 300)
    endforeach()
endfunction()
