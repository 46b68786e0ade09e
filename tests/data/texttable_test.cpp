/*
 * Pins down which numbers have a text, what a sample of them says, and how uiText turns an offset
 * into a number by adding the working language's base. The bases start blocks of 100 numbers that
 * all have the same gaps. The language is the shared variable langBase, which a test must put back
 * after changing it.
 */
#include "data/runvalues.h"
#include "data/texttable.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

struct TextCase {
    int number;
    const char16_t* text;
};

TEST(TextTable, FindsTextsByNumber)
{
    const TextCase cases[] = {
        {16, u"&OK"},
        {17, u"&EXIT"},
        {117, u"KILÉ&P"},
        {73, u"Nega&ti&on"},
        {173, u"&Tagadás"},
        {65, u"F&lexional suffixes"},
        {66, u"&Postpositions"},
        {106, u"Verbal format&ive suffixes"},
        {95, u"This record doesn't exist. Press \"Enter\" or click the \"Next\" button again."},
        {195,
            u"Nincs ilyen sorszámú rekord. Nyomja le újra az \"Enter\" billentyűt, vagy kattintson a "
            u"\"Következő\" gombra."},
        {programTitleNumber, u"Zelvano Hungarian"},
        {181, u"Zelvano Hungarian"},
        {216, u"&ACEPTAR"},
        {262, u"Verbo_Modale&s"},
        {281, u"Zelvano English"},
        {360, u"Ver&bes_Passé"},
        {405, u"Ŕ propos de"},
        {85, u"There is no sentence to draw: no sentence has a number from 1 upwards."},
        {185, u"Nincs kisorsolható mondat: egyik mondat sorszáma sem 1 vagy annál nagyobb."},
        {113, u"The data file %1 cannot be opened."},
        {214, u"A(z) %1 fájl nem Zelvano-adatfájl. Hiányzik belőle: %2."},
        {315, u"Esta oración no se puede mostrar: su campo %1 está vacío."},
        {415, u"Cette fiche ne peut pas ętre affichée: son champ %1 est vide."},
        {416, u"Pesetas"},
        {516, u"TRANSLATE: US Dollars"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(textByNumber(number), QString::fromUtf16(text)) << "number " << number;
    }
}

TEST(TextTable, NumbersWithoutEntryGiveEmptyText)
{
    // 33, 40, 86 and 389 fall in the gaps inside a block, at offsets 17, 24, 70 and 73; the other
    // numbers lie outside the blocks.
    for (int number : {-1, 0, 15, 33, 40, 86, 389, 417, 516 + 100}) {
        EXPECT_TRUE(textByNumber(number).isEmpty()) << "number " << number;
    }
}

TEST(TextTable, EveryBlockHoldsTheSameEightyEightOffsets)
{
    // 17 + 45 + 26 offsets make 88; 17 to 24 and 70 to 73 have no text.
    auto hasEntry = [](int offset) {
        return (offset >= 0 && offset <= 16) || (offset >= 25 && offset <= 69)
            || (offset >= 74 && offset <= 99);
    };
    int entries = 0;
    for (int number = 0; number < 600; ++number) {
        if (!textByNumber(number).isEmpty()) {
            ++entries;
        }
    }
    // The blocks give 352 texts; the two more are 416 and 516, which lie past the last block.
    EXPECT_EQ(entries, 4 * 88 + 2);
    for (int base : {englishBase, hungarianBase, spanishBase, frenchBase}) {
        for (int offset = 0; offset < 100; ++offset) {
            EXPECT_EQ(!textByNumber(base + offset).isEmpty(), hasEntry(offset))
                << "base " << base << " offset " << offset;
        }
    }
}

TEST(TextTable, UiTextFollowsTheWorkingLanguageAtOnce)
{
    langBase = englishBase;
    EXPECT_EQ(uiText(1), u"&EXIT");
    langBase = hungarianBase;
    EXPECT_EQ(uiText(1), u"KILÉ&P");
    EXPECT_EQ(uiText(57), u"&Tagadás");
    langBase = frenchBase;
    EXPECT_EQ(uiText(89), u"Ŕ propos de");
    // langBase outlives the test, so English is put back for those that run later; a failed EXPECT
    // does not leave the test, so this line is still reached.
    langBase = englishBase;
}

} // namespace
} // namespace zv
