# Makes one Bible file from a compressed TSV with the program's own importer, with what the file
# says about itself (name, source, licence). Run by the build:
#   cmake -DXZ=... -DPROGRAMA=... -DORIGEM=x.tsv.xz -DDESTINO=X.BBL -DNOME=... -DFONTE=... -DLICENCA=...
#         -P criar_biblia.cmake
# The About window shows them in this order: name, licence (the attribution), source.
# The TSV is unpacked next to the destination and removed afterwards; the destination is replaced
# only by a complete file (the importer writes to a temporary file and renames it).
foreach(variavel XZ PROGRAMA ORIGEM DESTINO NOME FONTE LICENCA)
    if(NOT DEFINED ${variavel})
        message(FATAL_ERROR "criar_biblia.cmake: falta -D${variavel}")
    endif()
endforeach()

set(tsv "${DESTINO}.tsv")
execute_process(COMMAND "${XZ}" --decompress --stdout "${ORIGEM}"
                OUTPUT_FILE "${tsv}" RESULT_VARIABLE resultado)
if(resultado)
    file(REMOVE "${tsv}")
    message(FATAL_ERROR "não foi possível descompactar ${ORIGEM}: ${resultado}")
endif()
# A build with the sanitizers runs an instrumented program here; leaks are the tests' business.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
execute_process(COMMAND "${PROGRAMA}" --importar "${tsv}" "${DESTINO}" --substituir
                        --nome "${NOME}" --licenca "${LICENCA}" --fonte "${FONTE}"
                RESULT_VARIABLE resultado)
file(REMOVE "${tsv}")
if(resultado)
    message(FATAL_ERROR "quiltora --importar ${ORIGEM} falhou: ${resultado}")
endif()
