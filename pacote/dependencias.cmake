# SPDX-License-Identifier: GPL-2.0-or-later
# Run by cpack (CPACK_PRE_BUILD_SCRIPTS) once the files are in the staging folder and before the
# package is made: the package's Depends from dpkg-shlibdeps over every ELF file there, the
# program's own parts (CPACK_QUILTORA_PASTA_PRIVADA) standing for themselves.
set(_raiz "${CPACK_TEMPORARY_DIRECTORY}")
file(GLOB_RECURSE _arquivos LIST_DIRECTORIES false RELATIVE "${_raiz}" "${_raiz}/*")
set(_binarios)
foreach(_arquivo IN LISTS _arquivos)
    if(NOT IS_SYMLINK "${_raiz}/${_arquivo}")
        file(READ "${_raiz}/${_arquivo}" _inicio LIMIT 4 HEX)
        if(_inicio STREQUAL "7f454c46")
            list(APPEND _binarios "${_arquivo}")
        endif()
    endif()
endforeach()
if(NOT _binarios)
    message(FATAL_ERROR "dependencias.cmake: nenhum binário em ${_raiz}")
endif()

# dpkg-shlibdeps wants a debian/control where it runs, and a DEBIAN folder to tell the package's
# root (and so its own libraries) when it follows $ORIGIN; neither may stay in the package.
file(WRITE "${_raiz}/debian/control" "")
file(MAKE_DIRECTORY "${_raiz}/DEBIAN")
# (--ignore-missing-info: a library that no package owns, such as one built by hand under
# /usr/local, leaves it out of Depends instead of stopping the package; tst_pacote checks that
# every library the binaries need is accounted for.)
execute_process(COMMAND dpkg-shlibdeps -l${CPACK_QUILTORA_PASTA_PRIVADA} --ignore-missing-info -O ${_binarios}
                WORKING_DIRECTORY "${_raiz}"
                OUTPUT_VARIABLE _saida ERROR_VARIABLE _erros RESULT_VARIABLE _resultado
                OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE "${_raiz}/debian" "${_raiz}/DEBIAN")
if(_resultado OR NOT _saida MATCHES "shlibs:Depends=(.+)")
    message(FATAL_ERROR "dpkg-shlibdeps ${_binarios}: ${_resultado}\n${_erros}${_saida}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")
