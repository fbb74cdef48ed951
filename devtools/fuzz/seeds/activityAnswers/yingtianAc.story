yingtianAc.story
{"text": [[1, [0, 1], "……"]], "answer": []}