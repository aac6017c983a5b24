#!/usr/bin/env bash
# A screen touches another screen only through its published values and invokable methods: no
# source outside the screen framework reads or writes another screen's controls by name (through
# controlText/isChecked of a screen, or control<...>() called on another object than this).
#   check-screen-boundaries.sh SOURCE_FOLDER
#   check-screen-boundaries.sh --self-test   proves that the patterns catch what they must
set -uo pipefail

pattern='(^|[^A-Za-z0-9_:>.])(controlText|isChecked)\(\s*[A-Za-z_*]|[]A-Za-z0-9_)](\.|->)control<'

# The lines of the input that match, numbered; a screen's own controls (this->control<...>) pass.
offending() {
    sed 's/this->control</control</g' | grep -nE "$pattern"
}

# The screen framework defines the readers; nothing else may use them on another screen.
exempt='/src/screen/Screen\.(h|cpp)$'

if [ "${1:-}" = "--self-test" ]; then
    status=0
    while IFS='|' read -r expected line; do
        if offending <<<"$line" >/dev/null; then found=hit; else found=clean; fi
        if [ "$found" != "$expected" ]; then
            echo "self-test: expected $expected for: $line"
            status=1
        fi
    done <<'LINES'
hit|    in.capacity = controlText(form2, QStringLiteral("TxtCapacity"));
hit|    if (isChecked(screen, kSingleUnitBox)) {
hit|    auto* box = screen.control<QAbstractButton>(name);
hit|    registry().screen(kList)->control<QPushButton>(QStringLiteral("CmdSELECT"))
hit|    return list ? list->control<QTableView>(QStringLiteral("DataGrid1")) : nullptr;
clean|    if (auto* control = this->control<QLabel>(label))
clean|    connect(control<QPushButton>(name), &QPushButton::clicked, this, handler);
clean|    input.airDefrost = m_ui->AIRDEFROST->isChecked();
clean|    project.OptNotShowPrice = m_ui->OptNotShowPrice->isChecked();
LINES
    exit $status
fi

folder=${1:?usage: check-screen-boundaries.sh SOURCE_FOLDER | --self-test}
status=0
while IFS= read -r file; do
    [[ $file =~ $exempt ]] && continue
    while IFS= read -r hit; do
        echo "${file#"$folder"/}:$hit  (another screen's control by name)"
        status=1
    done < <(offending <"$file")
done < <(find "$folder" -name '*.cpp' -o -name '*.h' | sort)
exit $status
