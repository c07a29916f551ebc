# cmake -DRAIZ=<project folder> -P autonomia.cmake
# The project carries everything its builds, tests, benchmarks and scripts read: fails when a file
# of it names the folder beside the checkout where test data once lived (a parent-relative path
# to a folder called shared). Build folders (build*/) and .git are not the project's files;
# compressed and binary fixtures are not read.
# With -DPLANTAR=1, RAIZ is a scratch folder: it is filled with a clean file and one that names
# such a path, to show that the check fails and says where.
string(CONCAT alvo "shar" "ed")
set(padrao "\\.\\.[/\\\\]+${alvo}([/\\\\\"' ]|$)")

if(PLANTAR)
    file(REMOVE_RECURSE ${RAIZ})
    file(WRITE ${RAIZ}/scripts/limpo.sh "dados=\"$(dirname \"$0\")/../tests/dados\"\n")
    file(WRITE ${RAIZ}/scripts/plantado.sh "dados=\"$(dirname \"$0\")/../../${alvo}/data\"\n")
    file(WRITE ${RAIZ}/build/gerado.txt "../${alvo}/data\n")
endif()

file(GLOB topo RELATIVE ${RAIZ} ${RAIZ}/* ${RAIZ}/.*)
set(arquivos "")
foreach(item IN LISTS topo)
    if(item MATCHES "^(\\.git|build[^/]*)$")
        continue()
    endif()
    if(IS_DIRECTORY ${RAIZ}/${item})
        file(GLOB_RECURSE dentro RELATIVE ${RAIZ} ${RAIZ}/${item}/*)
        list(APPEND arquivos ${dentro})
    else()
        list(APPEND arquivos ${item})
    endif()
endforeach()

set(erros "")
foreach(arquivo IN LISTS arquivos)
    if(arquivo MATCHES "\\.(xz|gz|zip|mdb|png|jpg|BBL|sqlite|odt|docx|pdf)$")
        continue()
    endif()
    file(STRINGS ${RAIZ}/${arquivo} linhas REGEX "${padrao}")
    foreach(linha IN LISTS linhas)
        string(STRIP "${linha}" linha)
        string(APPEND erros "${arquivo}: ${linha}\n")
    endforeach()
endforeach()

if(erros)
    message(FATAL_ERROR "Arquivos do projeto que leem uma pasta fora dele (os dados dos testes ficam em tests/dados/ e data/):\n${erros}")
endif()
list(LENGTH arquivos total)
message(STATUS "Nenhum dos ${total} arquivos do projeto lê uma pasta fora dele.")
