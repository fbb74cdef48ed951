"""The rules of names that `check-names` enforces and `rename` follows: what is quoted, and what declares an int
kind or writes the play flag."""
import re

QUOTED = re.compile(r'"(?:[^"\\]|\\.)*"|\'(?:[^\'\\]|\\.)*\'')
# In C++ a quote is a character, not a string: an apostrophe in a comment or a digit separator quotes nothing.
QUOTED_CPP = re.compile(r'"(?:[^"\\]|\\.)*"|(?<![A-Za-z0-9_])\'(?:\\.[^\'\n]{0,7}|[^\'\\\n])\'')
INT_TYPE = re.compile(r"\b(?:int|u?int(?:8|16|32|64)_t)\s+")
KIND_DECLARATOR = re.compile(r"[*&\s]*([A-Za-z_]\w*Type)\s*(?:=\s*-?[0-9]+|\{\s*-?[0-9]+\s*\})\s*")
# A write of the held play flag on the player record; a designated initializer, `.isPlay = 0`, is no write.
PLAY_WRITE = re.compile(r"(?:\bdata\(\)|\bplayer\(\)|\bplayer)\s*(?:\.|->)\s*isPlay\s*=(?!=)")


def quoting(path):
    return QUOTED_CPP if path.endswith((".cpp", ".hpp", ".h")) else QUOTED


def unquoted(line, quoted, change):
    """The line with `change` applied to what lies outside its quotes."""
    done, pieces = 0, []
    for quote in quoted.finditer(line):
        pieces += [change(line[done:quote.start()]), quote.group()]
        done = quote.end()
    return "".join(pieces) + change(line[done:])


def masked(line, quoted):
    return quoted.sub('""', line)


def declarators(text, start):
    """The declarators of the declaration whose names begin at `start`, up to its end at depth 0."""
    depth, begun = 0, start
    for at in range(start, len(text)):
        char = text[at]
        if char in "({[":
            depth += 1
        elif char in ")}]" and depth > 0:
            depth -= 1
        elif depth == 0 and char in ",;)":
            yield text[begun:at]
            if char != ",":
                return
            begun = at + 1
        elif depth == 0 and char in "}":
            return


def int_kinds(text):
    """The names of the int fields, variables and parameters that a number starts as and that end in Type."""
    for declaration in INT_TYPE.finditer(text):
        for declarator in declarators(text, declaration.end()):
            kind = KIND_DECLARATOR.fullmatch(declarator)
            if kind:
                yield kind.group(1)
