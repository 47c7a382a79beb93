# Install rules and the Debian package (cpack -G DEB in the build folder).
#
#   <prefix>/lib/tessaline/    Orvane, score, libLumenkit.so, and the modules the
#                              windows load at first use: libTessalineSon.so,
#                              libTessalineImpression.so, libTessalineDepDb.so
#   <prefix>/bin/              links to the two programs
#   <prefix>/share/tessaline/  the shipped read-only files: every item the build
#                              puts beside the programs (saints, help books,
#                              database); each user's program folder links them,
#                              and holds its own copy of the database
#                              (see platform/userfolder.h)
# The programs find their libraries beside them through RUNPATH $ORIGIN, and
# the shipped files at ../../share/tessaline from there.

set(TESS_INSTALL_LIB lib/tessaline)
set(TESS_INSTALL_DATA share/tessaline)
set(TESS_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)
set(TESS_APP_ID fr.tessaline.Orvane)
set(tess_staging ${CMAKE_BINARY_DIR}/packaging)

set(tess_modules TessalineSon TessalineImpression TessalineDepDb)
set_target_properties(Orvane score Lumenkit ${tess_modules} PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS Orvane score RUNTIME DESTINATION ${TESS_INSTALL_LIB})
install(TARGETS Lumenkit LIBRARY DESTINATION ${TESS_INSTALL_LIB} NAMELINK_SKIP)
install(TARGETS ${tess_modules} LIBRARY DESTINATION ${TESS_INSTALL_LIB})

# Relative links, so that the tree works under any prefix or DESTDIR.
file(MAKE_DIRECTORY ${tess_staging}/bin)
foreach(program Orvane score)
  file(CREATE_LINK ../${TESS_INSTALL_LIB}/${program} ${tess_staging}/bin/${program} SYMBOLIC)
  install(FILES ${tess_staging}/bin/${program} DESTINATION bin)
endforeach()

# All of data/program/, which the build copies beside the programs, so that
# a new help book or data folder ships without a rule of its own (the
# install test compares the installed items with the build's program folder).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/program/ DESTINATION ${TESS_INSTALL_DATA})
# The database, when this build makes it.
install(FILES ${TESS_PROGRAM_DIR}/Dep.db DESTINATION ${TESS_INSTALL_DATA} OPTIONAL)

# Menu entry, AppStream metadata, icons.
install(FILES ${TESS_PACKAGING}/${TESS_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${TESS_PACKAGING}/${TESS_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/data/pictures/orvane.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME ${TESS_APP_ID}.svg)
find_program(TESS_RSVG_CONVERT rsvg-convert)
if(TESS_RSVG_CONVERT)
  set(tess_icons)
  foreach(size 16 24 32 48 64 128 256)
    set(png ${tess_staging}/icons/${size}/${TESS_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${tess_staging}/icons/${size}
      COMMAND ${TESS_RSVG_CONVERT} -w ${size} -h ${size} -o ${png}
              ${PROJECT_SOURCE_DIR}/data/pictures/orvane.svg
      DEPENDS ${PROJECT_SOURCE_DIR}/data/pictures/orvane.svg VERBATIM)
    list(APPEND tess_icons ${png})
    install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(tess_icons ALL DEPENDS ${tess_icons})
else()
  message(STATUS "rsvg-convert absent : icônes PNG non produites (l'icône SVG suffit)")
endif()

# French man pages, also as the default ones: the programs speak French only.
# Debian wants them compressed with gzip -9n, and its own changelog beside
# the copyright.
find_program(TESS_GZIP gzip REQUIRED)
set(tess_compressed)
foreach(page Orvane.1 score.1 changelog)
  set(gz ${tess_staging}/${page}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${TESS_GZIP} -9nc ${TESS_PACKAGING}/${page} > ${gz}
    DEPENDS ${TESS_PACKAGING}/${page})
  list(APPEND tess_compressed ${gz})
endforeach()
add_custom_target(tess_compressed_docs ALL DEPENDS ${tess_compressed})
foreach(manfolder share/man/man1 share/man/fr/man1)
  install(FILES ${tess_staging}/Orvane.1.gz ${tess_staging}/score.1.gz DESTINATION ${manfolder})
endforeach()
install(FILES ${tess_staging}/changelog.gz DESTINATION share/doc/tessaline RENAME changelog.Debian.gz)
install(FILES ${TESS_PACKAGING}/copyright DESTINATION share/doc/tessaline)

# The package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaline)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Tessaline <tessaline@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "clinical calculators for the general practitioner")
set(CPACK_PACKAGE_DESCRIPTION
  "Tessaline keeps a small window open during consultations, with the time,\n\
the date, the saint of the day and the practitioner's name, and opens one\n\
clinical calculator at a time: pregnancy calendar, body-mass index,\n\
Ruffier-Dickson test, peak expiratory flow, biology units, creatinine\n\
clearance, date arithmetic, euro converter; sticky and personal notes, and\n\
a cardiovascular risk-score program. Entirely in French.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so unseen by dpkg-shlibdeps: the platform plugins,
# SQLite for the database (the SVG, Multimedia, Print Support and SQL
# libraries are seen linked, by the programs or their modules).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/tessaline")
include(CPack)
