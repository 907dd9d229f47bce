# The Debian packages, made by CPack from the installed components (scripts/package runs it
# on the release build), one package per group of components:
#   tarnwick         "runtime": both programs, the desktop integration, the manual pages,
#                    the AppStream description and the sample documents;
#   libtarnwick-dev  "dev": the headers, the static libraries and the CMake package for
#                    embedding applications, and "designer": the Qt Designer plugin.
# Both take the project's version. dpkg-shlibdeps works out the programs' dependencies from
# the libraries they link, so they are Debian's own packages; the development package names
# the -dev packages its CMake package looks for.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VENDOR "The Tarnwick developers")
set(CPACK_PACKAGE_CONTACT "Tarnwick developers <info@tarnwick.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tarnwick.org")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL runtime dev)
set(CPACK_COMPONENT_RUNTIME_GROUP programs)
set(CPACK_COMPONENT_DEV_GROUP development)
if(TARGET tarnwick_designer_plugin)
  list(APPEND CPACK_COMPONENTS_ALL designer)
  set(CPACK_COMPONENT_DESIGNER_GROUP development)
endif()

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CPACK_PACKAGE_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME tarnwick)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SHLIBDEPS ON)
# The zip library, Graphviz's layout library and igzip are loaded when first needed, not
# linked, so dpkg-shlibdeps cannot see them; CPack adds what it finds to this.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS "libzip4, libgvc6, libisal2")
# The picture plug-ins that read TIFF, WebP and GIF pictures placed in documents, and
# Qt's translations of its own dialogs' buttons and the file dialog.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_RECOMMENDS "qt6-image-formats-plugins, qt6-translations-l10n")
# Written as plain paragraphs: CPack indents them and marks the blank line as control
# files want.
set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION "diagram editor for blocks joined by lines
Tarnwick draws and edits diagrams: flowcharts, UML diagrams, electric circuits
and data-flow diagrams built from ready-made blocks, joined by lines that stay
attached when blocks move, with layers, block libraries, automatic layout,
printing and export to PNG, SVG and PDF. It opens drawings of draw.io, Dia,
GraphML, Visio, Graphviz DOT and Mermaid, and CSV tables.

The package holds the editor, the command-line tool tarnwick-cli and sample
documents.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libtarnwick-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
# Only the designer plugin is a shared object here; its Qt libraries join the list.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SHLIBDEPS ON)
# What the exported targets link: Qt (Core, Gui, Widgets, Svg), zlib and zstd.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
  "qt6-base-dev, qt6-svg-dev, zlib1g-dev, libzstd-dev")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "embeddable Qt 6 diagram component (development files)
The Tarnwick diagram component for C++ and Qt 6 applications: the diagram
widget, its object model of blocks and lines, the ready-made block sets,
persistence and printing.

The package holds the headers (include <tarnwick/tarnwick.h>), the static
libraries and the CMake package Tarnwick with the target Tarnwick::tarnwick,
and the Qt Designer plugin offering the diagram and the block palette.")

include(CPack)
