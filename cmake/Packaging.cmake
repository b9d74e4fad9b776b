# The Debian package: `cpack -G DEB` in a build directory makes
# quendral_<version>_amd64.deb from the install rules, with the manual pages,
# the Debian changelog and copyright, and dependencies found from the binaries.
include(GNUInstallDirs)

set(QUENDRAL_MAINTAINER_NAME "Quendral developers" CACHE STRING "Package maintainer's name")
set(QUENDRAL_MAINTAINER_EMAIL "maintainers@quendral.example.org"
    CACHE STRING "Package maintainer's address")
# The fonts the windows and the report ask for by name (see platform/Fonts.cpp).
set(QUENDRAL_FONT_PACKAGES "fonts-arphic-uming, fonts-wqy-zenhei, fonts-noto-cjk, fonts-liberation"
    CACHE STRING "Font packages the Debian package depends on")

set(package_dir ${CMAKE_BINARY_DIR}/package)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/quendral)

# Manual pages, compressed as Debian installs them; quendral-report's only
# when that command is built.
set(man_pages quendral quendral-datafile)
if(TARGET quendral-report)
    list(APPEND man_pages quendral-report)
endif()
set(compressed)
foreach(page IN LISTS man_pages)
    set(source ${PROJECT_SOURCE_DIR}/resources/man/${page}.1)
    set(output ${package_dir}/${page}.1.gz)
    add_custom_command(OUTPUT ${output}
        COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${source} ${output}
        DEPENDS ${source}
        VERBATIM)
    list(APPEND compressed ${output})
endforeach()

configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog.in ${package_dir}/changelog @ONLY)
add_custom_command(OUTPUT ${package_dir}/changelog.gz
    COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${package_dir}/changelog ${package_dir}/changelog.gz
    DEPENDS ${package_dir}/changelog
    VERBATIM)
add_custom_target(quendral_package_files ALL DEPENDS ${compressed} ${package_dir}/changelog.gz)

install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${package_dir}/changelog.gz ${PROJECT_SOURCE_DIR}/resources/debian/copyright
        DESTINATION ${doc_dir})

set(CPACK_PACKAGE_NAME quendral)
set(CPACK_PACKAGE_VENDOR "${QUENDRAL_MAINTAINER_NAME}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${QUENDRAL_MAINTAINER_NAME} <${QUENDRAL_MAINTAINER_EMAIL}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/StripLikeDebian.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${QUENDRAL_FONT_PACKAGES}")
# The first line is the short description; the rest is the long one, in
# English and then in Chinese (control-file syntax: " ." is an empty line).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"view and analyse recordings of the school CCD physics rig
Quendral shows the recordings of a school physics rig, a linear CCD sensor
that follows one or two balls on a rail, in free fall or on a pendulum. It
draws the displacement, velocity and acceleration of an experiment, fits a
line, a parabola or a sine to the motion, checks the conservation of momentum,
Newton's second law and the conservation of energy, and prints a one-page
report of each experiment. Twenty-four recorded experiments come with it.
The interface is in Simplified Chinese.
.
线阵 CCD 物理实验数据分析软件
Quendral 显示并分析线阵 CCD 物理实验台记录的实验数据：一个或两个小球在
导轨上运动、自由下落或作单摆运动。软件画出位移、速度和加速度曲线，用直线、
抛物线或正弦曲线拟合运动，验证动量守恒、牛顿第二定律和机械能守恒，并为每个
实验打印一页实验报告。软件附带二十四个实验记录。")

include(CPack)
