#!/usr/bin/env python3
"""Writes the two sample board texts: Shift-JIS (cp932) with CR LF line ends.

who.txt: line 1 is the draw, line 2 a pick; then a thread of resus whose picks
are written as triplets, with full-width digits and HTML blanks, with "ALL QP"
remarks, and one resu that the default exclude list drops. Its winners have
1, 2, 3, 5 and 8 complete lines.

matrices.txt: the same draw, and picks written as 3 x 3 matrices (one card,
and two side by side), which dorv's automatic edit turns into triplets.
"""

import pathlib

LINES = [
    "03 08 12 /17 24 /27 33 38 //",
    "03 08 12 /17 22 /29 33 38 //",
    "1 ：名無しさん ：2017/05/08(月) 21:05:33.12 ID:AbCd1234",
    "今週のビンゴ５の予想を書いていくスレです。",
    "01 06 11 /16 21 /26 31 36 //",
    "03 08 12 /16 21 /26 31 36 //",
    "2 名前：名無しさん 投稿日：2017/05/08(月) 21:06:10.45 ID:Xy9Qr2St",
    "数字を大きく書いてみる",
    "０３　０７　１２　／１８　２４　／２７　３４　３８　／／",
    "０１　０８　１３　／１７　２４　／２９　３３　４０　／／",
    "3 :名無しさん :2017/05/08(月) 21:07:02.88 ID:Pq3Rs4Tu",
    "一枚だけ",
    "03 08 12 /17 24 /27 33 40 //",
    "4 ：名無しさん ：2017/05/08(月) 21:08:45.01 ID:Lm5Np6Qr",
    "ALLQP です",
    "01 06 11 /16 24 /26 33 36 //",
    "5 ：名無しさん ：2017/05/08(月) 21:10:12.34 ID:Gh7Jk8Lm",
    "ぬるぽ",
    "03 08 12 /17 24 /27 33 38 //",
    "6 ：名無しさん ：2017/05/08(月) 21:11:59.90 ID:Ab12Cd34",
    "コピペしたら変になった",
    "03&nbsp;08&nbsp;12&nbsp;/17&nbsp;24&nbsp;/27&nbsp;33&nbsp;38&nbsp;//",
    "02 07 13 /19 23 /28 32 37 //",
    "all qp",
    "7 ：名無しさん ：2017/05/08(月) 21:13:20.05 ID:Ef56Gh78",
    "ALL QP",
    "03 07 12 /18 24 /27 34 38 //",
    "05 10 15 /20 25 /30 35 40 //",
    "当たりますように",
]


MATRIX_LINES = [
    "03 08 12 /17 24 /27 33 38 //",
    "03 08 12 /17 22 /29 33 38 //",
    "1 ：名無しさん ：2017/05/08(月) 21:07:02.88 ID:Pq3Rs4Tu",
    "マス目で書く派です",
    "03 08 12",
    "17 FREE 24",
    "27 33 40",
    "",
    "2 ：名無しさん ：2017/05/08(月) 21:08:45.01 ID:Lm5Np6Qr",
    "二枚並べてみた",
    "01 06 11  02 08 15",
    "16 ** 24  17 ** 24",
    "26 33 36  30 33 40",
    "ALLQP です",
]


def write(name, lines):
    text = "".join(line + "\r\n" for line in lines)
    target = pathlib.Path(__file__).resolve().parent / name
    target.write_bytes(text.encode("cp932"))


def main():
    write("who.txt", LINES)
    write("matrices.txt", MATRIX_LINES)


if __name__ == "__main__":
    main()
