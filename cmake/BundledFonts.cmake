# brevano_bundled_fonts(<out_var>)
# The program's own fonts are never committed: they come from two pinned npm packages, fetched
# once per build folder with the npm client and checked against a pinned checksum. Sets <out_var>
# to the font files ready to embed, named as the program loads them; a font that could not be had
# (no network, no npm, a changed package) is left out with a warning and the build goes on.
function(brevano_bundled_fonts out_var)
    set(_dir "${CMAKE_BINARY_DIR}/bundled-fonts")
    set(_weights Thin ExtraLight Light Regular Medium SemiBold Bold ExtraBold Black)
    set(_numbers 100 200 300 400 500 600 700 800 900)

    set(_montserrat "")
    foreach(_weight IN LISTS _weights)
        list(APPEND _montserrat "${_dir}/Montserrat-${_weight}.ttf")
    endforeach()
    set(_inter "${_dir}/InterVariable.ttf")

    set(_missing_montserrat FALSE)
    foreach(_file IN LISTS _montserrat ITEMS "${_dir}/Montserrat-OFL.txt")
        if(NOT EXISTS "${_file}")
            set(_missing_montserrat TRUE)
        endif()
    endforeach()

    if(_missing_montserrat)
        # Static TTF weights whose names match the font list the editors offer.
        _brevano_fetch_npm(_root "@expo-google-fonts/montserrat" "0.4.2"
            "27dfd624c74ba3240597a643d580ea8fe043eda17aceeee50364e08d542cd78e")
        if(_root)
            # The fonts' licence asks that it travel with them.
            if(EXISTS "${_root}/LICENSE_FONT")
                file(COPY_FILE "${_root}/LICENSE_FONT" "${_dir}/Montserrat-OFL.txt")
            endif()
            foreach(_weight _number IN ZIP_LISTS _weights _numbers)
                set(_from "${_root}/${_number}${_weight}/Montserrat_${_number}${_weight}.ttf")
                if(EXISTS "${_from}")
                    file(COPY_FILE "${_from}" "${_dir}/Montserrat-${_weight}.ttf")
                endif()
            endforeach()
        endif()
    endif()

    if(NOT EXISTS "${_inter}" OR NOT EXISTS "${_dir}/Inter-OFL.txt")
        # The package carries the variable font as WOFF2 only; it is unpacked to plain TTF so
        # every font back end reads it.
        find_program(BREVANO_WOFF2_DECOMPRESS woff2_decompress)
        if(NOT BREVANO_WOFF2_DECOMPRESS)
            message(WARNING "woff2_decompress not found (Debian package woff2): Inter is not embedded")
        else()
            _brevano_fetch_npm(_root "inter-ui" "4.1.1"
                "e392e4d71f18a7c1f23dfecd833d68fa05eeab41862686584e80fd2b5d87e9c0")
            if(_root AND EXISTS "${_root}/variable/InterVariable.woff2")
                execute_process(
                    COMMAND "${BREVANO_WOFF2_DECOMPRESS}" "${_root}/variable/InterVariable.woff2"
                    RESULT_VARIABLE _rc OUTPUT_QUIET ERROR_QUIET)
                if(EXISTS "${_root}/LICENSE.txt")
                    file(COPY_FILE "${_root}/LICENSE.txt" "${_dir}/Inter-OFL.txt")
                endif()
                if(_rc EQUAL 0 AND EXISTS "${_root}/variable/InterVariable.ttf")
                    file(COPY_FILE "${_root}/variable/InterVariable.ttf" "${_inter}")
                endif()
            endif()
        endif()
    endif()

    set(_ready "")
    set(_left_out "")
    foreach(_file IN LISTS _montserrat _inter)
        if(EXISTS "${_file}")
            list(APPEND _ready "${_file}")
            # Each family's licence goes with its files.
            if(_file MATCHES "Montserrat-Regular" AND EXISTS "${_dir}/Montserrat-OFL.txt")
                list(APPEND _ready "${_dir}/Montserrat-OFL.txt")
            elseif(_file MATCHES "InterVariable" AND EXISTS "${_dir}/Inter-OFL.txt")
                list(APPEND _ready "${_dir}/Inter-OFL.txt")
            endif()
        else()
            get_filename_component(_name "${_file}" NAME)
            list(APPEND _left_out "${_name}")
        endif()
    endforeach()
    if(_left_out)
        list(JOIN _left_out ", " _left_out)
        message(WARNING "Fonts not embedded (the program will say so at start): ${_left_out}")
    endif()
    set(${out_var} "${_ready}" PARENT_SCOPE)
endfunction()

# Packs <package>@<version> into the build folder and unpacks it; <out_var> is the unpacked
# package folder, or empty when the package could not be had or its checksum differs.
function(_brevano_fetch_npm out_var package version sha256)
    set(${out_var} "" PARENT_SCOPE)
    string(REGEX REPLACE "^@" "" _file "${package}")
    string(REPLACE "/" "-" _file "${_file}")
    set(_dir "${CMAKE_BINARY_DIR}/bundled-fonts/npm")
    set(_tarball "${_dir}/${_file}-${version}.tgz")
    set(_unpacked "${_dir}/${_file}-${version}")

    if(NOT EXISTS "${_tarball}")
        find_program(BREVANO_NPM npm)
        if(NOT BREVANO_NPM)
            message(WARNING "npm not found: ${package} is not fetched")
            return()
        endif()
        file(MAKE_DIRECTORY "${_dir}")
        message(STATUS "Fetching ${package}@${version}")
        # No retries and a bounded wait, so an offline configure ends soon.
        execute_process(
            COMMAND "${BREVANO_NPM}" pack "${package}@${version}" --pack-destination "${_dir}"
                    --cache "${_dir}/cache" --fetch-retries 0 --fetch-timeout 60000 --silent
            RESULT_VARIABLE _rc OUTPUT_QUIET ERROR_VARIABLE _error TIMEOUT 300)
        if(NOT _rc EQUAL 0 OR NOT EXISTS "${_tarball}")
            message(WARNING "Could not fetch ${package}@${version}: ${_rc} ${_error}")
            file(REMOVE "${_tarball}")
            return()
        endif()
        file(REMOVE_RECURSE "${_dir}/cache")
    endif()

    file(SHA256 "${_tarball}" _got)
    if(NOT _got STREQUAL "${sha256}")
        message(WARNING "${package}@${version} has checksum ${_got}, expected ${sha256}: not used")
        file(REMOVE "${_tarball}")
        return()
    endif()
    if(NOT IS_DIRECTORY "${_unpacked}/package")
        file(REMOVE_RECURSE "${_unpacked}")
        file(ARCHIVE_EXTRACT INPUT "${_tarball}" DESTINATION "${_unpacked}")
    endif()
    set(${out_var} "${_unpacked}/package" PARENT_SCOPE)
endfunction()
