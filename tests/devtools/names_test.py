"""The name rules that `check-names` enforces and `rename` follows."""
import importlib.machinery
import importlib.util
import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
SCRIPTS = Path(__file__).resolve().parents[2] / "devtools/scripts"
sys.path.insert(0, str(SCRIPTS))
import names  # noqa: E402

loader = importlib.machinery.SourceFileLoader("rename", str(SCRIPTS / "rename"))
rename = importlib.util.module_from_spec(importlib.util.spec_from_loader("rename", loader))
loader.exec_module(rename)


class IntKinds(unittest.TestCase):
    def test_every_declarator_that_a_number_starts(self):
        cases = [
            ("int aType = 1;", ["aType"]),
            ("int a = 1, bType = 2;", ["bType"]),
            ("int64_t areaType = 0;", ["areaType"]),
            ("struct S { int rankType{-3}; };", ["rankType"]),
            ("int x = f(1, 2), cType = 4, dType{5};", ["cType", "dType"]),
            ("void open(int btnType = 2) {}", ["btnType"]),
            ("int aType = other, b = 1;", []),
            ("std::vector<int> kinds{1, 2}; Type t = 1;", []),
            ("int kind = 1; // and bType = 2", []),
        ]
        for text, found in cases:
            self.assertEqual(list(names.int_kinds(text)), found, text)


class PlayWrites(unittest.TestCase):
    def test_a_write_on_the_player_record_and_no_other(self):
        cases = [
            ("userModel::data().isPlay = true;", True),
            ("player().isPlay = player().isServantBack = true;", True),
            ("player.isPlay=false;", True),
            ("if (userModel::data().isPlay == false) return;", False),
            ("gUI::openPopup({.roof = 0, .isPlay = 0});", False),
            ("const bool was = userModel::data().isPlay;", False),
        ]
        for line, refused in cases:
            self.assertEqual(bool(names.PLAY_WRITE.search(line)), refused, line)


class Rename(unittest.TestCase):
    def test_only_outside_quotes_as_the_check_reads_them(self):
        cases = [
            ('x.closeFunc("a.closeFunc", "closeFunc");', "a.cpp", 'x.onClose("a.closeFunc", "closeFunc");'),
            ("f(closeFunc); // it's closeFunc, 1'000", "a.cpp", "f(onClose); // it's onClose, 1'000"),
            ("`closeFunc` is 'closeFunc'", "a.md", "`onClose` is 'closeFunc'"),
            ("closeFuncs(closeFunc_); closeFunc\n", "a.hpp", "closeFuncs(closeFunc_); onClose\n"),
        ]
        for text, path, renamed in cases:
            self.assertEqual(rename.renamed(text, path, "closeFunc", "onClose"), renamed, text)


if __name__ == "__main__":
    unittest.main()
