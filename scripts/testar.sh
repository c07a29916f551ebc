#!/usr/bin/env bash
# Prepares the machine, builds Quiltora and runs the whole test suite, three ways:
#   1. the normal build (build/);
#   2. a sanitizer build (build-san/: clang, AddressSanitizer with LeakSanitizer, and
#      UndefinedBehaviorSanitizer), where any report fails the run, also one from a program a test
#      starts;
#   3. every fuzz target of that build (libFuzzer) for a short bounded run; a crash, a broken
#      promise, a leak, a hang or running out of memory fails it.
# Each build folder is configured once and then rebuilt only where something changed.
#   scripts/testar.sh                      all three (what CI runs)
#   scripts/testar.sh --rapido [ctest...]  the normal build and its tests only; further arguments go
#                                          to ctest (e.g. -R tst_referencia, -LE valgrind)
#   QUILTORA_FUZZ_SEGUNDOS  seconds per fuzz target (default 30)
set -euo pipefail
raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
nucleos=$(nproc)
segundos=${QUILTORA_FUZZ_SEGUNDOS:-30}
rapido=0
if [ "${1:-}" = --rapido ]; then
    rapido=1
    shift
elif [ $# -gt 0 ]; then
    echo "uso: scripts/testar.sh [--rapido [argumentos do ctest...]]" >&2
    exit 64
fi

# Each stage says when it started and the processor time its finished commands have used so far
# (user + system, from the kernel's count for this shell's children).
etapa() {
    local campos
    read -r -a campos <"/proc/$$/stat"
    printf '\n==== %s (%s; CPU até aqui: %d s)\n' "$1" "$(date +%H:%M:%S)" \
        $(((campos[15] + campos[16]) / $(getconf CLK_TCK)))
}

etapa "compilação normal"
"$raiz/scripts/preparar.sh" "$raiz/build"
etapa "testes na compilação normal"
ctest --test-dir "$raiz/build" --output-on-failure -j"$nucleos" "$@"
if [ "$rapido" -eq 1 ]; then
    etapa "tudo certo (só a compilação normal: --rapido)"
    exit 0
fi

etapa "compilação com sanitizadores e alvos de fuzzing (clang)"
# One clang build serves both: the tests run in it under the sanitizers, and its fuzz targets are
# libFuzzer binaries (the core libraries carry the fuzzer's coverage instrumentation, which the
# tests do not notice). -O1 and line tables only: half the compile time of -O2 -g, and the
# reports still name file and line.
san="$raiz/build-san"
CC=clang CXX=clang++ "$raiz/scripts/preparar.sh" "$san" -DQUILTORA_SANITIZERS=ON -DQUILTORA_FUZZ=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only"
# ASan and LSan write their reports to files, so one from a child process (the tests start the
# real program) is not lost in a captured standard error; they are all checked at the end. UBSan
# stops the process at once: a test sees it crash.
relatorios="$san/relatorios-sanitizadores"
rm -rf "$relatorios"
mkdir -p "$relatorios"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:check_initialization_order=1:log_path=$relatorios/asan"
export LSAN_OPTIONS="suppressions=$raiz/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
etapa "testes com sanitizadores"
falhou=0
# valgrind cannot run a program built with AddressSanitizer; those tests run in the normal build.
ctest --test-dir "$san" --output-on-failure -j"$nucleos" -LE valgrind || falhou=1
if [ -n "$(ls -A "$relatorios")" ]; then
    echo "Relatórios dos sanitizadores:" >&2
    for relatorio in "$relatorios"/*; do
        echo "---- $relatorio" >&2
        cat "$relatorio" >&2
    done
    falhou=1
fi
[ "$falhou" -eq 0 ] || { echo "testar.sh: falhas na compilação com sanitizadores" >&2; exit 1; }

alvos=(referencia padrao_jet palavras formatador linha_comando opcoes clipboard marcacao tsv csv osis zefania access sword documento)
etapa "fuzzing: ${segundos} s por alvo, $nucleos de cada vez"
# New inputs go to a working corpus in the build folder; the checked-in seeds are only read.
# A finding is saved in build-san/achados/ and fails the run.
achados="$san/achados"
mkdir -p "$achados"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
# Seeds kept outside the fuzz corpora: the Access reader also starts from the Access test files,
# the document reader from its test documents.
declare -A sementes=([access]="$raiz/tests/dados/jet" [documento]="$raiz/tests/dados/documentos")
falhas=()
rodar_lote() {
    local -A processos=()
    local alvo
    for alvo in "$@"; do
        mkdir -p "$san/corpus/$alvo"
        "$san/fuzz/fuzz_$alvo" -max_total_time="$segundos" -timeout=5 -rss_limit_mb=2560 \
            -print_final_stats=1 -artifact_prefix="$achados/$alvo-" -dict="$raiz/fuzz/dicionarios/$alvo.dict" \
            "$san/corpus/$alvo" "$raiz/fuzz/corpus/$alvo" ${sementes[$alvo]:+"${sementes[$alvo]}"} \
            >"$san/fuzz_$alvo.log" 2>&1 &
        processos[$alvo]=$!
    done
    for alvo in "$@"; do
        if wait "${processos[$alvo]}"; then
            echo "fuzz_$alvo: $(grep -E '^stat::number_of_executed_units' "$san/fuzz_$alvo.log" | awk '{print $2}') execuções, nada encontrado"
        else
            echo "fuzz_$alvo: FALHOU; o fim do registro:" >&2
            tail -n 60 "$san/fuzz_$alvo.log" >&2
            falhas+=("$alvo")
        fi
    done
}
for ((i = 0; i < ${#alvos[@]}; i += nucleos)); do
    rodar_lote "${alvos[@]:i:nucleos}"
done
if ((${#falhas[@]})); then
    echo "testar.sh: o fuzzing achou falhas em: ${falhas[*]} (entradas em $achados)" >&2
    exit 1
fi
etapa "tudo certo"
