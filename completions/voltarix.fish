# fish completion for voltarix. The program names the candidates itself
# (voltarix __complete WORD...), from its own lists of options, calculators
# and their parameters, tables and diagrams; none means a file name.
function __voltarix_candidates
    set -l words (commandline -opc)
    set -l word (commandline -ct)
    set -l found ($words[1] __complete $words[2..-1] "$word" 2>/dev/null)
    if set -q found[1]
        printf '%s\n' $found
    else
        __fish_complete_path "$word"
    end
end
complete -c voltarix -f -a '(__voltarix_candidates)'
