# The program as a distribution installs it: its documents, its AppStream
# description for software centres, its manual pages, and the Debian
# packages cpack -G DEB makes from the install rules:
#   tarvik        the program, its desktop entry, icon, metainfo, manual page
#                 and documents (component "program")
#   tarvik-tools  chartdump and renderpages with their manual pages
#                 (component "tools")
#   tarvik-data   the databases and the ephemeris table, the same bytes on
#                 every architecture (component "data", Architecture: all);
#                 the other two depend on it at their own version
# The executables are stripped, and carry no .comment section; their
# dependencies are those of their shared libraries (dpkg-shlibdeps) and,
# for the program and the tools, the fonts the pages are drawn with. Each package's documents hold the
# copyright file, with the full text of the AGPL (Debian's common licences
# hold none), and a Debian changelog (changelog.gz).

# The copyright file as installed: the sources of the data with their
# licences (Debian's machine-readable format) and the licence's full text.
file(READ ${PROJECT_SOURCE_DIR}/data/doc/copyright tarvik_copyright)
# Each line of the licence indented by a blank, an empty one as " .".
execute_process(COMMAND sed -e "s/^$/./" -e "s/^/ /" ${PROJECT_SOURCE_DIR}/LICENSE
                OUTPUT_VARIABLE tarvik_licence_text RESULT_VARIABLE sed_failed)
if(sed_failed)
  message(FATAL_ERROR "The licence ${PROJECT_SOURCE_DIR}/LICENSE cannot be read")
endif()
if(NOT tarvik_licence_text MATCHES "\n$")
  string(APPEND tarvik_licence_text "\n")
endif()
set(tarvik_licence_anchor " https://www.gnu.org/licenses/agpl-3.0.html.\n")
string(FIND "${tarvik_copyright}" "${tarvik_licence_anchor}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "data/doc/copyright: the AGPL paragraph must end with the line\n${tarvik_licence_anchor}")
endif()
string(REPLACE "${tarvik_licence_anchor}" "${tarvik_licence_anchor} .\n${tarvik_licence_text}"
       tarvik_copyright "${tarvik_copyright}")
set(TARVIK_COPYRIGHT ${PROJECT_BINARY_DIR}/generated/copyright)
file(WRITE ${TARVIK_COPYRIGHT}.new "${tarvik_copyright}")
configure_file(${TARVIK_COPYRIGHT}.new ${TARVIK_COPYRIGHT} COPYONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/data/doc/copyright ${PROJECT_SOURCE_DIR}/LICENSE)

# The Debian changelog: every release that changed the packages, newest
# first, in data/doc/changelog (the source's name "tarvik" heading each
# entry); each package's copy is headed by its own name. The packages are
# native (their version has no Debian revision), so the file is
# changelog.gz. The newest entry must be this version, of its release date:
# a release that changes the packages raises the version and says what
# changed there, so that apt takes the new packages for an upgrade. The
# project has no address yet: the trailers' stays empty, as the Maintainer's.
file(READ ${PROJECT_SOURCE_DIR}/data/doc/changelog tarvik_changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/doc/changelog)
string(REGEX MATCHALL "(^|\n)tarvik \\([^)]+\\)" tarvik_release_heads "${tarvik_changelog}")
string(REGEX MATCHALL "\n -- [^\n]*>  [^\n]+" tarvik_release_trailers "${tarvik_changelog}")
list(LENGTH tarvik_release_heads releases)
list(LENGTH tarvik_release_trailers trailers)
if(releases EQUAL 0 OR NOT releases EQUAL trailers)
  message(FATAL_ERROR "data/doc/changelog: each release is an entry \"tarvik (<version>) ...\" ending in a trailer line")
endif()
# The releases for the AppStream file, newest first.
set(TARVIK_APPSTREAM_RELEASES "")
math(EXPR last "${releases} - 1")
foreach(i RANGE ${last})
  list(GET tarvik_release_heads ${i} head)
  list(GET tarvik_release_trailers ${i} trailer)
  string(REGEX REPLACE ".*\\(([^)]+)\\)" "\\1" release_version "${head}")
  string(REGEX REPLACE ".*>  " "" release_rfc2822 "${trailer}")
  execute_process(COMMAND env LC_ALL=C date -u +%F -d "${release_rfc2822}"
                  OUTPUT_VARIABLE release_date OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE date_failed)
  if(date_failed OR NOT release_date)
    message(FATAL_ERROR "data/doc/changelog: the date of ${release_version}, ${release_rfc2822}, cannot be read")
  endif()
  if(i EQUAL 0 AND NOT (release_version STREQUAL PROJECT_VERSION AND release_date STREQUAL TARVIK_RELEASE_DATE))
    message(FATAL_ERROR "data/doc/changelog: its newest release is ${release_version} of ${release_date}, the "
                        "project's ${PROJECT_VERSION} of ${TARVIK_RELEASE_DATE} (CMakeLists.txt): a release that "
                        "changes the packages raises the version and says here what changed")
  endif()
  string(APPEND TARVIK_APPSTREAM_RELEASES
         "    <release version=\"${release_version}\" date=\"${release_date}\"/>\n")
endforeach()
string(REGEX REPLACE "\n$" "" TARVIK_APPSTREAM_RELEASES "${TARVIK_APPSTREAM_RELEASES}")
set(TARVIK_CHANGELOG_DIR ${PROJECT_BINARY_DIR}/changelog)

# The documents of each package, in its own folder of share/doc: the
# copyright file and the changelog everywhere, and the README with the
# program.
set(TARVIK_CHANGELOGS)
foreach(package tarvik tarvik-tools tarvik-data)
  if(package STREQUAL tarvik)
    set(component program)
  elseif(package STREQUAL tarvik-tools)
    set(component tools)
  else()
    set(component data)
  endif()
  set(changelog ${TARVIK_CHANGELOG_DIR}/${package}/changelog)
  string(REGEX REPLACE "(^|\n)tarvik \\(" "\\1${package} (" package_changelog "${tarvik_changelog}")
  file(WRITE ${changelog}.new "${package_changelog}")
  configure_file(${changelog}.new ${changelog} COPYONLY)
  add_custom_command(
    OUTPUT ${changelog}.gz
    COMMAND gzip -9nkf ${changelog}
    DEPENDS ${changelog}
    COMMENT "Compressing the Debian changelog of ${package}"
    VERBATIM)
  list(APPEND TARVIK_CHANGELOGS ${changelog}.gz)
  if(component STREQUAL tools)
    set(exclude EXCLUDE_FROM_ALL)
  else()
    set(exclude)
  endif()
  install(FILES ${TARVIK_COPYRIGHT} ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package}
          COMPONENT ${component} ${exclude})
endforeach()
add_custom_target(changelogs ALL DEPENDS ${TARVIK_CHANGELOGS})
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${TARVIK_INSTALL_DOCDIR})

# The AppStream file, named by its component id, with the project's version.
set(TARVIK_APPSTREAM_ID io.github.tarvik.Tarvik)
set(TARVIK_METAINFO ${PROJECT_BINARY_DIR}/generated/${TARVIK_APPSTREAM_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/data/desktop/tarvik.metainfo.xml.in ${TARVIK_METAINFO} @ONLY)
install(FILES ${TARVIK_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages, compressed as Debian keeps them.
set(TARVIK_MAN_DIR ${PROJECT_BINARY_DIR}/man)
set(TARVIK_MAN_PAGES)
foreach(page tarvik chartdump renderpages)
  add_custom_command(
    OUTPUT ${TARVIK_MAN_DIR}/${page}.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TARVIK_MAN_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/man/${page}.1 ${TARVIK_MAN_DIR}/${page}.1
    COMMAND gzip -9nf ${TARVIK_MAN_DIR}/${page}.1
    DEPENDS ${PROJECT_SOURCE_DIR}/data/man/${page}.1
    COMMENT "Compressing the manual page ${page}.1"
    VERBATIM)
  list(APPEND TARVIK_MAN_PAGES ${TARVIK_MAN_DIR}/${page}.1.gz)
endforeach()
add_custom_target(manpages ALL DEPENDS ${TARVIK_MAN_PAGES})
install(FILES ${TARVIK_MAN_DIR}/tarvik.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${TARVIK_MAN_DIR}/chartdump.1.gz ${TARVIK_MAN_DIR}/renderpages.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT tools EXCLUDE_FROM_ALL)

# The Debian packages.
set(CPACK_PACKAGE_NAME tarvik)
set(CPACK_PACKAGE_VENDOR "The Tarvik developers")
# No address yet: lintian's malformed-contact stands until the project has one.
set(CPACK_PACKAGE_CONTACT "The Tarvik developers")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL program tools data)
set(CPACK_COMPONENT_PROGRAM_DEPENDS data)
set(CPACK_COMPONENT_TOOLS_DEPENDS data)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME tarvik)
set(CPACK_DEBIAN_PROGRAM_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME tarvik-tools)
set(CPACK_DEBIAN_TOOLS_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_DATA_PACKAGE_NAME tarvik-data)
set(CPACK_DEBIAN_DATA_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_PACKAGE_SHLIBDEPS OFF)
# Files that move from one package to another are taken over by the new
# one (Replaces), and the old one, which held them, cannot stay beside it
# (Breaks): so dpkg lets tarvik-data overwrite them and apt upgrades both
# together. Before 1.1.0 the databases and the table were tarvik's.
set(CPACK_DEBIAN_DATA_PACKAGE_BREAKS "tarvik (<< 1.1.0)")
set(CPACK_DEBIAN_DATA_PACKAGE_REPLACES "tarvik (<< 1.1.0)")
# Hindi pages are drawn with Noto Sans Devanagari, the English ones with
# Noto Serif/Sans; the window may run on Wayland as well as on X11.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "fonts-noto-core")
# renderpages draws the same pages.
set(CPACK_DEBIAN_TOOLS_PACKAGE_DEPENDS "fonts-noto-core")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION
"Sidereal horoscopes, panchang, dashas and match-making
Tarvik prepares horoscopes in the Indian (Vedic, sidereal) tradition: the
sidereal chart and its divisional charts, the panchang of the birth, K.P.
star and sub lords, Vimshottari, Yogini and chara dashas, ashtakavarga,
annual charts and the ashtakoota match score, drawn as framed pages in
English or Hindi to preview, print or save as PDF.")
set(CPACK_DEBIAN_TOOLS_DESCRIPTION
"Command-line tools of the Tarvik horoscope program
chartdump prints the chart of a birth (or of a batch of births) as JSON;
renderpages draws the pages of a horoscope or a match as PNG pictures and a
PDF file, as the program does.")
set(CPACK_DEBIAN_DATA_DESCRIPTION
"Databases and ephemeris table of the Tarvik horoscope program
The atlas of places and zones, the display, prediction and match-making
texts in English and Hindi, the reference tables, and the ephemeris table
the charts are cast from (Chebyshev series fitted to the Swiss Ephemeris),
the same on every architecture.")
# The first line of each description is its package's summary.
include(CPack)
