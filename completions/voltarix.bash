# bash completion for voltarix. The program names the candidates itself
# (voltarix __complete WORD...), from its own lists of options, calculators
# and their parameters, tables and diagrams; none means a file name.
_voltarix() {
  # The words up to the cursor, with "NAME=VALUE" kept whole although
  # readline breaks words at "=".
  local -a words=()
  local i
  for ((i = 0; i <= COMP_CWORD; i++)); do
    if ((i > 1)) && [[ ${COMP_WORDS[i]} == "=" || ${COMP_WORDS[i - 1]} == "=" ]]; then
      words[-1]+=${COMP_WORDS[i]}
    else
      words+=("${COMP_WORDS[i]}")
    fi
  done
  local word=${words[-1]}
  local IFS=$'\n'
  COMPREPLY=($("$1" __complete "${words[@]:1}" 2>/dev/null))
  # Readline replaces only what follows the last "=" of the word.
  if [[ $word == *=* && $COMP_WORDBREAKS == *=* ]]; then
    COMPREPLY=("${COMPREPLY[@]#"${word%"${word##*=}"}"}")
  fi
  local candidate
  for candidate in "${COMPREPLY[@]}"; do
    [[ $candidate == *= ]] && compopt -o nospace 2>/dev/null
  done
  return 0
}
complete -o default -F _voltarix voltarix
