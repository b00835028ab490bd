#!/usr/bin/env python3
"""Writes assets/player/OpponentNames.json: 518 common given names in blocks of one script.

Mix: Latin 375 (38 with accented letters), Cyrillic 35, Hangul 30, Arabic 25, Han 23,
Hiragana 20, Greek 5, Thai 5; 481 distinct texts, 30 of them repeated (37 repeats in all);
2 to 11 UTF-16 units each, one with a space, one with a hyphen, no digits.
"""
import json
import pathlib

LATIN_PLAIN = """
James John Robert Michael William David Richard Joseph Thomas Charles Daniel Matthew Anthony Mark Donald Steven
Paul Andrew Joshua Kenneth Kevin Brian George Timothy Ronald Edward Jason Jeffrey Ryan Jacob Gary Nicholas Eric
Jonathan Stephen Larry Justin Scott Brandon Benjamin Samuel Gregory Frank Alexander Patrick Raymond Jack Dennis
Jerry Tyler Aaron Jose Adam Henry Nathan Douglas Zachary Peter Kyle Walter Ethan Jeremy Harold Keith Christian
Roger Noah Gerald Carl Terry Sean Austin Arthur Lawrence Jesse Dylan Bryan Joe Jordan Billy Bruce Albert Willie
Gabriel Logan Alan Juan Wayne Roy Ralph Randy Eugene Vincent Russell Elijah Louis Bobby Philip Johnny
Mary Patricia Jennifer Linda Elizabeth Barbara Susan Jessica Sarah Karen Nancy Lisa Betty Margaret Sandra Ashley
Kimberly Emily Donna Michelle Dorothy Carol Amanda Melissa Deborah Stephanie Rebecca Sharon Laura Cynthia Kathleen
Amy Shirley Angela Helen Anna Brenda Pamela Nicole Emma Samantha Katherine Christine Debra Rachel Catherine Carolyn
Janet Ruth Maria Heather Diane Virginia Julie Joyce Victoria Olivia Kelly Christina Lauren Joan Evelyn Judith
Megan Cheryl Andrea Hannah Martha Jacqueline Frances Gloria Ann Teresa Kathryn Sara Janice Jean Alice Madison
Doris Abigail Julia Judy Grace Denise Amber Marilyn Beverly Danielle Theresa Sophia Marie Diana Brittany Natalie
Isabella Charlotte Rose Alexis Kayla
Lukas Finn Leon Felix Jonas Elias Paula Mia Lea Lena Hanna Clara Greta Ida Frieda
Luca Matteo Marco Giulia Chiara Sofia Alessia Martina Lorenzo Davide
Pablo Diego Javier Carmen Lucia Marta Alba Hugo Mateo Alvaro
Pierre Louise Camille Manon Chloe Antoine Mathis Nathalie Sylvie Yves
Jan Piotr Anka Zofia Kasia Tomasz Marek Ewa Ola Kuba
Sven Lars Astrid Ingrid Freya Nils Erik Maja Elin Oskar
Ahmet Mehmet Emre Elif Zeynep Burak Selin Deniz Kaan Aylin
Minh Lan Huong Tuan Linh Nam Mai Thao Phuong Quang
Ayo Chidi Amara Kofi Ama Kwame Zola Thabo Nia Ade Ivy Owen Leo Nora
"""

# With accented letters (38 entries).
LATIN_ACCENTED = """
José Sofía María Lucía Inés Andrés Ramón Martín Jesús Óscar Adrián Rubén
Chloé Léa Zoé Élodie Hélène Jérôme Benoît François Loïc Noémie
Jürgen Jörg Björn Søren Åsa Māra Łukasz Paweł Kristýna Tomáš Zoltán Ádám Dũng Renée Zoë Agnès
"""

LATIN_SPECIAL = ["Mary Ann", "Jean-Luc"]

CYRILLIC = """
Иван Дмитрий Сергей Алексей Андрей Михаил Николай Артём Максим Владимир Павел Егор Кирилл Роман Олег
Анна Мария Елена Ольга Наталья Татьяна Ирина Светлана Юлия Дарья Алина Ксения Полина Вера Софья
Богдан Тарас Оксана Олена Мирон
"""

HANGUL = """
민준 서준 도윤 예준 시우 하준 주원 지호 지후 준우 현우 건우 우진 선우 서진
서연 서윤 지우 서현 민서 하은 하윤 윤서 지유 채원 지민 수아 지아 다은 은서
"""

ARABIC = """
محمد أحمد علي عمر يوسف خالد حسن إبراهيم عبدالله سعيد كريم طارق سامي فارس زياد
فاطمة عائشة مريم زينب نور سارة ليلى هدى رنا سلمى
"""

HAN = """
子涵 欣怡 梓涵 晨曦 宇轩 浩宇 一诺 雨桐 子轩 思远 俊杰 嘉怡 志强 秀英 桂英 浩然 文博 雅静 晓明 丽娜 建华 海洋 春梅
"""

HIRAGANA = """
はると ゆうと そうた ゆいと れん みなと あおい りく ひなた こうき
さくら ゆい ひまり めい りん あかり ゆな みお はな ことね
"""

GREEK = "Γιώργος Νίκος Μαρία Ελένη Δημήτρης"
THAI = "สมชาย สมศรี มาลี ประเสริฐ วิไล"


def words(block):
    return block.split()


def units(s):
    return len(s.encode("utf-16-le")) // 2


def main():
    plain = words(LATIN_PLAIN)
    accented = words(LATIN_ACCENTED)
    distinct_latin = plain + accented + LATIN_SPECIAL
    assert len(set(distinct_latin)) == len(distinct_latin), "duplicate in the distinct Latin list"
    assert len(accented) == 38 and len(distinct_latin) == 338, (len(accented), len(distinct_latin))
    # 30 texts repeat: 23 of them once more, 7 of them twice more (37 repeats).
    repeated = [n for n in plain if len(n) <= 6][:30]
    latin = list(distinct_latin)
    extra = []
    for i, n in enumerate(repeated):
        extra += [n] * (2 if i < 7 else 1)
    # The repeats sit in the larger Latin blocks, a block of twenty per sweep.
    latin_blocks = [latin[i:i + 20] for i in range(0, len(latin), 20)]
    for i, n in enumerate(extra):
        latin_blocks[i % len(latin_blocks)].append(n)
    latin = [n for b in latin_blocks for n in b]

    others = [words(CYRILLIC), words(HANGUL), words(ARABIC), words(HAN), words(HIRAGANA), words(GREEK), words(THAI)]
    sizes = [35, 30, 25, 23, 20, 5, 5]
    for block, size in zip(others, sizes):
        assert len(block) == size and len(set(block)) == size, (block[:3], len(block))

    table = latin[:200] + others[0] + latin[200:300] + others[1] + others[2] + latin[300:] + others[3] + others[4] \
        + others[5] + others[6]
    assert len(table) == 518 and len(set(table)) == 481
    assert all(2 <= units(n) <= 11 for n in table), [n for n in table if not 2 <= units(n) <= 11]
    assert not any(c.isdigit() for n in table for c in n)
    assert sum(" " in n for n in table) == 1 and sum("-" in n for n in table) == 1
    out = pathlib.Path(__file__).resolve().parent.parent / "assets" / "player" / "OpponentNames.json"
    out.write_text(json.dumps(table, ensure_ascii=False, indent=0) + "\n", encoding="utf-8")
    print(f"{len(table)} names written to {out}")


if __name__ == "__main__":
    main()
