"""Prepares the input of Doxygen, which cannot read field lines. Usage: reference.py SOURCE_DIR OUTPUT_DIR

Copies the headers with each field line replaced by the accessors that it declares, and writes the index of tags.
"""

import re
import sys
from collections import defaultdict
from pathlib import Path

TEXT = "virtual ZVFlag Set{stem}(const ZVString& text); virtual const ZVString& Get{stem}() const;"
VALUE = ("virtual ZVFlag Set{stem}({passed} value); virtual ZVFlag Set{stem}(const ZVString& text);"
         "virtual {passed} Get{stem}() const;")
COUNT = "virtual std::uint16_t GetNum{stem}() const; virtual void DeleteAll{stem}();"
TEXTS = ("virtual ZVFlag Set{stem}(std::uint16_t index, const ZVString& text);"
         "virtual ZVFlag Append{stem}(const ZVString& text);")
TEXT_LIST = TEXTS + "virtual const ZVString& Get{stem}(std::uint16_t index) const;" + COUNT
WORD_LIST = ("virtual ZVFlag Set{stem}(std::uint16_t index, {type} value); virtual ZVFlag Append{stem}({type} value);"
             + TEXTS + "virtual {type} Get{stem}(std::uint16_t index) const;" + COUNT)
CHILD = "virtual ZVFlag Set{stem}({child}* child); virtual {child}* Get{stem}() const;"
LIST = ("virtual ZVFlag Set{stem}(std::uint16_t index, {child}* item); virtual ZVFlag Append{stem}({child}* item);"
        "virtual {child}* Get{stem}(std::uint16_t index) const;" + COUNT +
        "virtual {child}* Get{stem}WithTag(ZVTagID tag, std::uint16_t n) const;"
        "virtual std::uint16_t GetNum{stem}WithTag(ZVTagID tag) const;")
OBJECT = "{self}(); explicit {self}(std::uint16_t version); virtual ZVFlag DeepCopyFrom({self}* source);"
COPYABLE = OBJECT + "{self}(const {self}& other); {self}& operator=(const {self}& other);"

# For each line of fields.h: its fixed arguments, what it declares, and what the reference says of it.
LINES = {
    "AGGREGATE": ("self base own", COPYABLE, ""),
    "UNCOPYABLE_AGGREGATE": ("self base own", OBJECT, ""),
    "COMMON_PART": ("self own", COPYABLE + "static ZVFlag DeepCopyTo({self}* source, {self}** target,"
                                           "ZVDataObj* owner);", ""),
    "TEXT": ("tag stem limit", TEXT, "Text, length limit {limit}."),
    "TEXT_ALIAS": ("tag stem member", TEXT, "Shares its text with {member}."),
    "IDENTIFIER": ("tag stem", TEXT + "ZVFlag Set{stem}(const ZVString36& id);", "Text, length limit 36."),
    "ELEMENT": ("tag stem type", VALUE, ""),
    "FLAG": ("tag stem", VALUE.replace("{passed}", "ZVFlag"), "Yes or no."),
    "TEXT_LIST": ("tag stem limit", TEXT_LIST, "Repeated text, length limit {limit}."),
    "WORD_LIST": ("tag stem type", WORD_LIST, "Repeated."),
    "CHILD": ("tag stem child", CHILD, ""),
    "ALTERNATIVE": ("tag stem child member", CHILD, "Shares its slot with {member}."),
    "SLOT": ("stem child", CHILD, ""),
    "LIST": ("tag stem child", LIST, "Repeated."),
    "MIXED_LIST": ("stem child", LIST, "Repeated."),
    "CUSTOM_LIST": ("tag stem array", COUNT, "Repeated."),
    "CUSTOM_ELEMENT": ("tag stem type", "", "{tag}: see Get{stem}."),
    "KIND": ("tag stem child", "", "{tag}: a {child}, held as {stem}."),
    "ENTRY": ("tag", "", "{tag} is valid in this class."),
    "CREATE_ON_GET": ("stem child", "/** Creates the child if none is held and `create` is not 0. */"
                                    "{child}* Get{stem}(ZVFlag create);", ""),
    "DEEP_COPY_TO": ("specifier", "/** Makes `*target` a copy of `source`, creating or deleting it as needed. */"
                                  "{specifier} ZVFlag DeepCopyTo({self}* source, {self}** target);", ""),
    "EXACTLY_ONE": ("", "", "Exactly one of {tags}."),
    "AT_MOST_ONE": ("", "", "At most one of {tags}."),
    "AT_LEAST_ONE": ("", "", "At least one of {tags}."),
    "ALL_OR_NONE": ("", "", "All or none of {tags}."),
}
SILENT = re.compile(r"MEMBER|CUSTOM_SLOT|CUSTOM_MIXED_LIST|\w+_ORDER|THEN_MISSING\w*")
OPTIONS = {
    "Version1": "Version 1 only.",
    "Version2": "Version 2 and later.",
    "Required": "Required.",
    "RequiredInVersion1": "Required in version 1.",
    "Unwritten": "Not written.",
    "Unparsed": "Not parsed.",
}
# The classes that serve a whole family of tags.
ENVELOPE = {r".*MSGSRQV\d": "ZVMessageSetRq", r".*MSGSRSV\d": "ZVMessageSetRs", ".*TRNRQ": "ZVTransRq",
            ".*TRNRS": "ZVTransRs", ".*SYNCRQ": "ZVSyncRq", ".*SYNCRS": "ZVSyncRs"}

CLASS = re.compile(r"^(class (\w+) [^;{]*\{\n)(  ZV_\w*(?:AGGREGATE|COMMON_PART)\(.*?^\};)", re.M | re.S)
LINE = re.compile(r"((?:^  ///.*\n)*)^  ZV_(\w+)\(([^;]*)\);", re.M)


class Reference:
    def __init__(self, source):
        spelled = [name.replace(", ", ".") for name in re.findall(r"^ZV_(?:DOTTED_)?TAG\((.*)\)", source, re.M)]
        self.names = {name.replace(".", "_"): name for name in spelled}
        self.classes = defaultdict(set)  # tag: the classes that stand for it
        self.parents = defaultdict(set)  # tag: the classes that hold it
        self.holders = set()
        self.enumerations = set(re.findall(r"^(?:enum |ZV_ENUMERATION\()(\w+)", source, re.M))
        for name, tag in re.findall(r"^ZV_BODY\((\w+), (\w+)\)", source, re.M):
            self.classes[tag].add("ZV" + name)

    def expand_class(self, match):
        head, name, body = match.groups()
        notes = []
        body = LINE.sub(lambda line: self.expand_line(name, notes, *line.groups()), body)
        title = "///\n/// \\par Further tags and rules\n" if notes else ""
        return title + "".join(f"/// - {note}\n" for note in notes) + head + " public:\n" + body

    def expand_line(self, name, notes, comment, macro, arguments):
        """Answers the declarations of a line. One without any is described in `notes`, for the class's comment."""
        if SILENT.fullmatch(macro):
            return ""
        if macro not in LINES:
            sys.exit(f"{name}: ZV_{macro} is missing from LINES in {__file__}")
        parameters, declarations, summary = LINES[macro]
        arguments = [argument.strip() for argument in arguments.split(",")]
        line = dict(zip(parameters.split(), arguments), self=name)
        rest = arguments[len(parameters.split()):]
        self.index(line, rest)

        line["tags"] = ", ".join(self.names.get(tag, tag) for tag in rest)
        line["tag"] = self.names.get(line.get("tag"), line.get("stem"))
        line["passed"] = self.passed(line.get("type", ""))
        said = [summary.format(**line), *(OPTIONS[option] for option in rest if option in OPTIONS)]
        text = " ".join(" ".join(said + [comment.replace("///", "")]).split())
        declarations = declarations.format(**line).replace(";", ";\n")
        if not declarations:
            notes.append(text)
        if not declarations or "stem" not in line or macro == "CREATE_ON_GET":
            return declarations
        return f"/// \\name {line['tag']}\n/// {text}\n///@{{\n{declarations}///@}}\n"

    def passed(self, type):
        scalar = type.startswith("std::") or type in self.enumerations
        return type if scalar else f"const {type}&"

    def index(self, line, options):
        if "Holder" in options:
            self.holders.add(line["self"])
        if line.get("own", "NONE") != "NONE":
            self.classes[line["own"]].add(line["self"])
        if "tag" in line:
            self.parents[line["tag"]].add(line["self"])
            if "child" in line:
                self.classes[line["tag"]].add(line["child"])

    def tag_page(self):
        def links(classes):
            ordered = sorted(classes, key=lambda name: (name in self.holders, name))
            return ", ".join(f"\\ref {name}" + " (holder)" * (name in self.holders) for name in ordered)

        rows = []
        for tag, name in sorted(self.names.items()):
            classes = self.classes[tag] | {served for family, served in ENVELOPE.items() if re.fullmatch(family, tag)}
            if classes or self.parents[tag]:
                rows.append(f"| `{name}` | {links(classes)} | {links(self.parents[tag])} |\n")
        return "# Tags {#tags}\n\n| Tag | Class | Field of |\n|---|---|---|\n" + "".join(rows)


def escape_comments(text):
    """Header comments are plain text but for `code`, so what Doxygen would take for markup is escaped."""
    def escape(comment):
        return re.sub(r"(`[^`]*`)|([<>&#%@\\\"]|--)", lambda found: found[1] or "\\" + found[2], comment[0])
    return re.sub(r"(?:(?<=/// )|(?<=///< )).*", escape, text)


def main(source, output):
    files = {path.relative_to(source): path.read_text() for path in source.rglob("*") if path.suffix in (".h", ".inc")}
    reference = Reference("".join(files.values()))

    def include(found):  # Doxygen does not read an #include inside a class or an enumeration.
        return re.sub(r"^//.*", "", files[Path(found[1])], flags=re.M)

    for path, text in files.items():
        if path.suffix != ".h":
            continue
        text = re.sub(r"^#include <(.*\.inc)>", include, escape_comments(text), flags=re.M)
        (output / path).parent.mkdir(parents=True, exist_ok=True)
        (output / path).write_text(CLASS.sub(reference.expand_class, text))
    (output / "tags.md").write_text(reference.tag_page())


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
