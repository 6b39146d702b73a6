# Installing the app as a desktop program (bin/, share/abjad/, the menu entry, icons, AppStream file,
# manual page, documents) and the Debian package that CPack makes from that install.
target_compile_definitions(abjad PRIVATE ABJAD_VERSION="${PROJECT_VERSION}")
if(EMSCRIPTEN)
  return()
endif()

set(ABJAD_HOMEPAGE "https://abjad.example.org" CACHE STRING "The project's page: the AppStream file lists the screenshots under it")
set(ABJAD_APP_ID "org.example.abjad" CACHE STRING "Reverse-DNS id of the menu entry, the icon and the AppStream file")
set(ABJAD_MAINTAINER "Abjad developers <abjad@example.org>" CACHE STRING "Maintainer of the Debian package")

# The tour steps whose screenshots software centres show, with their captions in English and Indonesian.
set(abjad_screenshots
  "menu|The main menu|Menu utama"
  "tracing_b_mid_stroke|Tracing a letter stroke by stroke|Menulis huruf goresan demi goresan"
  "matching_dragging|Matching letters to pictures|Mencocokkan huruf dengan gambar"
  "balloon_question|Pop the balloon of the spoken letter|Pecahkan balon huruf yang disebut"
  "shadow_dragging|Drag the picture into its shadow|Seret gambar ke bayangannya")

set(pkg ${CMAKE_SOURCE_DIR}/packaging)
set(out ${CMAKE_BINARY_DIR}/packaging)
set(ABJAD_SCREENSHOT_XML "")
set(screenshot_files "")
set(screenshot_steps "")
set(kind " type=\"default\"")
foreach(entry IN LISTS abjad_screenshots)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 step)
  list(GET parts 1 caption)
  list(GET parts 2 caption_id)
  string(APPEND ABJAD_SCREENSHOT_XML
    "    <screenshot${kind}>\n"
    "      <caption>${caption}</caption>\n"
    "      <caption xml:lang=\"id\">${caption_id}</caption>\n"
    "      <image type=\"source\" width=\"1920\" height=\"1080\">${ABJAD_HOMEPAGE}/screenshots/${step}.png</image>\n"
    "    </screenshot>\n")
  set(kind "")
  list(APPEND screenshot_steps ${step})
  list(APPEND screenshot_files ${out}/screenshots/${step}.png)
endforeach()

configure_file(${pkg}/abjad.desktop.in ${out}/${ABJAD_APP_ID}.desktop @ONLY)
configure_file(${pkg}/abjad.metainfo.xml.in ${out}/${ABJAD_APP_ID}.metainfo.xml @ONLY)
# The package changelog wants the release day as RFC 2822.
execute_process(COMMAND date -u -R -d "${ABJAD_RELEASE_DATE}" OUTPUT_VARIABLE ABJAD_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${pkg}/changelog.in ${out}/changelog @ONLY)

set(icon_sizes 48 64 128 256 512)
set(icon_files ${out}/icons/scalable/apps/${ABJAD_APP_ID}.svg)
foreach(size IN LISTS icon_sizes)
  list(APPEND icon_files ${out}/icons/${size}x${size}/apps/${ABJAD_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND python3 ${pkg}/icons.py ${out}/icons ${ABJAD_APP_ID}
  DEPENDS ${pkg}/icons.py ${CMAKE_SOURCE_DIR}/tools/web/app_icons.py ${CMAKE_SOURCE_DIR}/assets/ui/logo.svg
  COMMENT "Drawing the desktop icons" VERBATIM)

file(GLOB tour_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/tour/*.txt)
add_custom_command(OUTPUT ${screenshot_files}
  COMMAND ${pkg}/screenshots.sh $<TARGET_FILE:abjad> ${out}/screenshots ${screenshot_steps}
  DEPENDS abjad ${pkg}/screenshots.sh ${tour_scripts}
  COMMENT "Taking the software centre's screenshots from the tour" VERBATIM)

add_library(abjad_man_page_text STATIC ${pkg}/man_page.cpp)
target_include_directories(abjad_man_page_text PUBLIC ${CMAKE_SOURCE_DIR})
add_executable(abjad_man_page ${pkg}/man_page_main.cpp)
target_link_libraries(abjad_man_page PRIVATE abjad_man_page_text engine_sdl)
add_custom_command(OUTPUT ${out}/abjad.6.gz ${out}/changelog.gz
  COMMAND abjad_man_page ${PROJECT_VERSION} ${ABJAD_RELEASE_DATE} > ${out}/abjad.6
  COMMAND gzip -9nf ${out}/abjad.6
  COMMAND gzip -9nkf ${out}/changelog
  DEPENDS abjad_man_page ${out}/changelog
  COMMENT "Writing the manual page" VERBATIM)

add_custom_command(OUTPUT ${out}/README.md
  COMMAND python3 ${pkg}/user_doc.py ${CMAKE_SOURCE_DIR}/README.md ${out}/README.md
  DEPENDS ${pkg}/user_doc.py ${CMAKE_SOURCE_DIR}/README.md VERBATIM)

# Made by every release build, so that `cmake --install` after it has everything; other builds make
# them on request (the target's name).
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set(abjad_install_files_all ALL)
endif()
add_custom_target(abjad_install_files ${abjad_install_files_all}
  DEPENDS ${icon_files} ${screenshot_files} ${out}/abjad.6.gz ${out}/changelog.gz ${out}/README.md)

# The install: nothing of it is written by the running app (its data and cache are the user's).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS abjad RUNTIME DESTINATION bin)
install(DIRECTORY ${ABJAD_ASSET_DIR}/ DESTINATION share/abjad)
install(FILES ${screenshot_files} DESTINATION share/abjad/screenshots)
install(FILES ${out}/${ABJAD_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${out}/${ABJAD_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${out}/icons/ DESTINATION share/icons/hicolor)
install(FILES ${out}/abjad.6.gz DESTINATION share/man/man6)
install(FILES ${out}/README.md ${out}/changelog.gz ${pkg}/copyright DESTINATION share/doc/abjad)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME abjad)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ABJAD_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "alphabet game for young children")
set(CPACK_PACKAGE_DESCRIPTION
  "The letters A to Z with pictures and spoken names, letter tracing stroke by\nstroke with stars and an album of progress, a matching game, a balloon game\nand a shadow game, for children of three to five. Texts and voice are\nIndonesian, with English as a second voice.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# "games" is for programs in /usr/games; an app that teaches is filed under education.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ABJAD_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The font is read at run time, which the libraries' list cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-sil-andika | fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${pkg}/postinst ${pkg}/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR})
include(CPack)

