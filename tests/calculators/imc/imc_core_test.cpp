/*
 * Checks the body-mass index rules without any window, by calling the functions with plain values
 * and comparing the exact French texts they return. The tables follow the order of the
 * computation: weight and height give an index, a class and an ideal band; the index with waist
 * and hip gives a ratio and a morphology; the summary then joins the resulting texts. Several rows
 * sit on a limit or right beside it, because the side on which equality falls differs between the
 * weight class and the morphology.
 */
#include "calculators/imc/imc_core.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace tess::imc;

// The two ideal weights are the limits of the normal class multiplied by the square of the height
// in metres, rounded to whole kilograms. They depend on sex and height, not on the weight of the
// row.
struct ImcCase {
    const char* name;
    Sex sex;
    int weightKg;
    int heightCm;
    const char* imcText;
    const char* weightClass;
    const char* idealLow;
    const char* idealHigh;
};

class CalculImc : public testing::TestWithParam<ImcCase> {};

TEST_P(CalculImc, ClassesTheIndexAndGivesTheIdealBand)
{
    const ImcCase& c = GetParam();
    const ImcResult r = calculImc({c.weightKg, c.heightCm, c.sex});
    // Stops here on a refused input, as the texts compared below mean nothing without a valid
    // result.
    ASSERT_TRUE(r.valid);
    EXPECT_EQ(r.imcText, c.imcText);
    EXPECT_EQ(r.weightClass, c.weightClass);
    EXPECT_EQ(r.idealLowText, c.idealLow);
    EXPECT_EQ(r.idealHighText, c.idealHigh);
}

// Limits are 20, 25 and 30 for a man, 19, 23.8 and 28.6 for a woman. For example 120 kg at 200 cm
// gives 120 / 4 = 30, which is not above 30 and stays SURCHARGE. Some heights, such as 100 or 200
// cm, lie outside the window's slider range but give exact quotients. The row names become part of
// the test names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, CalculImc,
    testing::Values(
        ImcCase{"homme_60kg_160cm_normal", Sex::Homme, 60, 160, "23,44", "NORMAL", "51", "64"},
        ImcCase{"femme_60kg_160cm_normal", Sex::Femme, 60, 160, "23,44", "NORMAL", "49", "61"},
        // Single precision: 64 / 2.56 is exactly 25, not above it.
        ImcCase{"homme_64kg_160cm_exactly_25_normal", Sex::Homme, 64, 160, "25,00", "NORMAL", "51", "64"},
        ImcCase{"homme_65kg_160cm_surcharge", Sex::Homme, 65, 160, "25,39", "SURCHARGE", "51", "64"},
        ImcCase{"homme_80kg_170cm_surcharge", Sex::Homme, 80, 170, "27,68", "SURCHARGE", "58", "72"},
        // 76.8 / 2.56 = 30 exactly: not above 30.
        ImcCase{"homme_exactly_30_stays_surcharge", Sex::Homme, 120, 200, "30,00", "SURCHARGE", "80", "100"},
        ImcCase{"homme_above_30_obese", Sex::Homme, 78, 160, "30,47", "OBESE", "51", "64"},
        // 51.2 kg would be exactly 20; 51 is below, 52 above.
        ImcCase{"homme_below_20_maigre", Sex::Homme, 51, 160, "19,92", "MAIGRE", "51", "64"},
        ImcCase{"homme_exactly_20_normal", Sex::Homme, 20, 100, "20,00", "NORMAL", "20", "25"},
        ImcCase{"femme_exactly_19_normal", Sex::Femme, 19, 100, "19,00", "NORMAL", "19", "24"},
        ImcCase{"femme_just_below_19_maigre", Sex::Femme, 48, 160, "18,75", "MAIGRE", "49", "61"},
        ImcCase{"femme_70kg_175cm_normal", Sex::Femme, 70, 175, "22,86", "NORMAL", "58", "73"},
        ImcCase{"femme_61kg_160cm_just_above_23_8_surcharge", Sex::Femme, 61, 160, "23,83", "SURCHARGE", "49", "61"},
        ImcCase{"femme_above_28_6_obese", Sex::Femme, 74, 160, "28,91", "OBESE", "49", "61"},
        ImcCase{"femme_73kg_160cm_surcharge", Sex::Femme, 73, 160, "28,52", "SURCHARGE", "49", "61"},
        // The square of the height in single precision: in double the index
        // would show 26,59.
        ImcCase{"homme_95kg_189cm_single_precision_square", Sex::Homme, 95, 189, "26,60", "SURCHARGE", "71", "89"}),
    [](const testing::TestParamInfo<ImcCase>& info) { return std::string(info.param.name); });

// Feeds the index straight to weightClassOf(), since whole kilograms and centimetres seldom give a
// value right beside a limit.
struct ClassCase {
    const char* name;
    Sex sex;
    float imc;
    const char* weightClass;
};

class WeightClass : public testing::TestWithParam<ClassCase> {};

TEST_P(WeightClass, ComparesInSinglePrecision)
{
    EXPECT_EQ(weightClassOf(GetParam().imc, GetParam().sex), GetParam().weightClass);
}

// The closest representable single above or below x. The second argument only sets the direction,
// so x must stay between 0 and 100.
float above(float x) { return std::nextafter(x, 100.0f); }
float below(float x) { return std::nextafter(x, 0.0f); }

// A value equal to a limit belongs to NORMAL or to the lower of the two classes above it. The
// limits must be singles too: 28.6f is about 28.6000004, so against a double 28.6 it would count
// as above and give OBESE.
INSTANTIATE_TEST_SUITE_P(
    Table, WeightClass,
    testing::Values(ClassCase{"homme_30_surcharge", Sex::Homme, 30.0f, "SURCHARGE"},
                    ClassCase{"homme_above_30_obese", Sex::Homme, above(30.0f), "OBESE"},
                    ClassCase{"homme_25_normal", Sex::Homme, 25.0f, "NORMAL"},
                    ClassCase{"homme_above_25_surcharge", Sex::Homme, above(25.0f), "SURCHARGE"},
                    ClassCase{"homme_20_normal", Sex::Homme, 20.0f, "NORMAL"},
                    ClassCase{"homme_below_20_maigre", Sex::Homme, below(20.0f), "MAIGRE"},
                    ClassCase{"femme_28_6_surcharge", Sex::Femme, 28.6f, "SURCHARGE"},
                    ClassCase{"femme_above_28_6_obese", Sex::Femme, above(28.6f), "OBESE"},
                    ClassCase{"femme_23_8_normal", Sex::Femme, 23.8f, "NORMAL"},
                    ClassCase{"femme_above_23_8_surcharge", Sex::Femme, above(23.8f), "SURCHARGE"},
                    ClassCase{"femme_19_normal", Sex::Femme, 19.0f, "NORMAL"},
                    ClassCase{"femme_below_19_maigre", Sex::Femme, below(19.0f), "MAIGRE"}),
    [](const testing::TestParamInfo<ClassCase>& info) { return std::string(info.param.name); });

// A refusal must carry an error and leave the index text empty, so that a caller has no figure to
// show.
TEST(CalculImc, RefusesAZeroHeightInsteadOfDividingByZero)
{
    const ImcResult r = calculImc({60, 0, Sex::Homme});
    EXPECT_FALSE(r.valid);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(r.imcText.empty());
}

// The two spaces before the colon matter: the summary takes these captions over as they are.
TEST(Captions, FollowTheSliderCaptionForm)
{
    EXPECT_EQ(poidsCaption(60), "Poids  : 60 kg");
    EXPECT_EQ(tailleCaption(160), "Taille  : 160 cm");
}

// Waist and hip are passed as text with a decimal comma, the form readMeasurement() returns. The
// expected type and risk keep their leading space, except the wording for a morphology, which has
// none before its type.
struct MorphologyCase {
    const char* name;
    Sex sex;
    float imc;
    const char* waist;
    const char* hip;
    const char* ratioText;
    const char* type;
    const char* risk;
    const char* notice;
};

class TypeObese : public testing::TestWithParam<MorphologyCase> {};

TEST_P(TypeObese, GivesTypeRiskAndNotice)
{
    const MorphologyCase& c = GetParam();
    const MorphologyResult r = typeObese({c.waist, c.hip, c.imc, c.sex});
    ASSERT_TRUE(r.valid) << r.error;
    EXPECT_EQ(r.ratioText, c.ratioText);
    EXPECT_EQ(r.type, c.type);
    EXPECT_EQ(r.risk, c.risk);
    EXPECT_EQ(r.abdominalNotice, c.notice);
}

// Taken from calculImc() rather than typed in, so that the morphology receives the index with the
// same single-precision rounding as in real use.
const float kImc64kg160cm = calculImc({64, 160, Sex::Homme}).imc;
const float kImc80kg170cm = calculImc({80, 170, Sex::Homme}).imc;
const float kImc70kg175cm = calculImc({70, 175, Sex::Femme}).imc;

// The type is android above a ratio of 1 for a man and 0.8 for a woman; equality stays gynoid, as
// with 88 / 110 = 0.8. Here an index equal to 25 or 23.8 already counts as overweight, unlike in
// the weight class. The notice needs overweight and a waist above 102 or 88 cm: a man with a waist
// of 110 and an index of 23 gets none. An index of 0, before any computation, takes the morphology
// wording.
INSTANTIATE_TEST_SUITE_P(
    Table, TypeObese,
    testing::Values(
        MorphologyCase{"homme_imc_exactly_25_counts_as_overweight", Sex::Homme, kImc64kg160cm, "90", "100", "0,90",
                       " Gynoïde", " Risques veineux et rhumatologiques", ""},
        MorphologyCase{"homme_80kg_170cm_androide_abdominal", Sex::Homme, kImc80kg170cm, "105", "100", "1,05",
                       " Androïde", " Risques cardio-vasculaires", " Obésité abdominale"},
        MorphologyCase{"homme_ratio_exactly_1_gynoide", Sex::Homme, 26.0f, "100", "100", "1,00", " Gynoïde",
                       " Risques veineux et rhumatologiques", ""},
        MorphologyCase{"homme_waist_exactly_102_no_notice", Sex::Homme, 26.0f, "102", "100", "1,02", " Androïde",
                       " Risques cardio-vasculaires", ""},
        // 1.025 is stored as a single just below the half: "1,02".
        MorphologyCase{"homme_waist_102_5_notice", Sex::Homme, 26.0f, "102,5", "100", "1,02", " Androïde",
                       " Risques cardio-vasculaires", " Obésité abdominale"},
        MorphologyCase{"homme_normal_androide_morphology", Sex::Homme, 23.0f, "110", "100", "1,10",
                       "Morphologie androïde", " Ni obèsité, ni surcharge", ""},
        MorphologyCase{"homme_no_index_yet_morphology_texts", Sex::Homme, 0.0f, "90", "100", "0,90",
                       "Morphologie gynoïde", " Ni obèsité, ni surcharge", ""},
        MorphologyCase{"femme_70kg_175cm_below_23_8", Sex::Femme, kImc70kg175cm, "90", "100", "0,90",
                       "Morphologie androïde", " Ni obèsité, ni surcharge", ""},
        MorphologyCase{"femme_imc_23_8_counts_as_overweight", Sex::Femme, 23.8f, "80", "100", "0,80", " Gynoïde",
                       " Risques veineux et rhumatologiques", ""},
        MorphologyCase{"femme_ratio_above_0_8_androide_abdominal", Sex::Femme, 25.0f, "89", "100", "0,89",
                       " Androïde", " Risques cardio-vasculaires", " Obésité abdominale"},
        MorphologyCase{"femme_waist_exactly_88_no_notice", Sex::Femme, 25.0f, "88", "110", "0,80", " Gynoïde",
                       " Risques veineux et rhumatologiques", ""}),
    [](const testing::TestParamInfo<MorphologyCase>& info) { return std::string(info.param.name); });

// Pairs for which no usable ratio exists. Sex and index are fixed in the test, because the refusal
// must come from the measurements alone.
struct BadMeasureCase {
    const char* name;
    const char* waist;
    const char* hip;
};

class TypeObeseRefuses : public testing::TestWithParam<BadMeasureCase> {};

TEST_P(TypeObeseRefuses, GivesNoRatio)
{
    const MorphologyResult r = typeObese({GetParam().waist, GetParam().hip, 26.0f, Sex::Homme});
    EXPECT_FALSE(r.valid);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(r.ratioText.empty());
}

// Covers a zero or missing divisor, a text that is not a number, a negative hip, and a quotient
// too large for a single, whose maximum is about 3.4e38.
INSTANTIATE_TEST_SUITE_P(Table, TypeObeseRefuses,
                         testing::Values(BadMeasureCase{"hip_zero", "90", "0"}, BadMeasureCase{"hip_empty", "90", ""},
                                         BadMeasureCase{"waist_text", "abc", "100"},
                                         BadMeasureCase{"negative_hip", "90", "-100"},
                                         BadMeasureCase{"ratio_beyond_single", "1000000000000000000000000000000000000000000000", "0,0001"}),
                         [](const testing::TestParamInfo<BadMeasureCase>& info) { return std::string(info.param.name); });

// Reads one typed measurement. The text comes back with a comma for display, the value as a
// number, and a refusal is told by its warning: not numeric, or out of range.
TEST(ReadMeasurement, TurnsThePointIntoAComma)
{
    const MeasurementEntry e = readMeasurement("85.5");
    ASSERT_TRUE(e.valid);
    EXPECT_EQ(e.text, "85,5");
    EXPECT_DOUBLE_EQ(e.cm, 85.5);
    EXPECT_EQ(readMeasurement("quatre-vingt").warning, kNotNumericWarning);
    // An empty string counts as not numeric here, whereas the window test expects an empty answer
    // to clear the waist without a warning.
    EXPECT_EQ(readMeasurement("").warning, kNotNumericWarning);
    const std::string outOfRange = "La mesure doit être comprise entre 10 et 300 cm !";
    // Values just outside the range, 9,9 and 300,1, stand beside a zero, a negative number and a
    // 300-digit one, which must be reported as out of range and not as text.
    for (const std::string& refused : {std::string("0"), std::string("-90"), std::string("9,9"), std::string("300,1"),
                                       std::string(300, '9')}) {
        EXPECT_EQ(readMeasurement(refused).warning, outOfRange) << refused;
        EXPECT_FALSE(readMeasurement(refused).valid) << refused;
    }
    // Both ends of the range are accepted.
    EXPECT_TRUE(readMeasurement("10").valid);
    EXPECT_TRUE(readMeasurement("300").valid);
}

// The summary of a man of 64 kg and 160 cm, waist 90 and hip 100.
SummaryInput fullSummary()
{
    SummaryInput in;
    // All six boxes are ticked; a test that wants fewer lines unticks them on its copy.
    in.chkPoids = in.chkTaille = in.chkIMC = in.chkConstit = in.chkRapport = in.chkType = true;
    in.poidsCaption = poidsCaption(64);
    in.tailleCaption = tailleCaption(160);
    in.imcText = "25,00";
    in.weightClass = "NORMAL";
    in.ratioText = "0,90";
    in.morphologyType = " Gynoïde";
    in.waistText = "90";
    // An index of exactly 25 counts as overweight for the type line, so the summary names the type
    // instead of saying that there is no obesity.
    in.imc = 25.0f;
    in.sex = Sex::Homme;
    return in;
}

// The breaks stand between the lines, with none after the last. The type brings its own leading
// space, which explains the two spaces after its equals sign.
TEST(Updaterec, JoinsTheCheckedLinesWithCrLf)
{
    EXPECT_EQ(updaterec(fullSummary()),
              "Poids  : 64 kg\r\nTaille  : 160 cm\r\nIndice Masse Corporelle = 25,00\r\nConstitution =  NORMAL\r\n"
              "Rapport Taille/Hanches = 0,90\r\nType obèsité =  Gynoïde");
}

// Each line except the weight carries the break in front of it, so without the weight line the
// text opens with one. With no box ticked there is no break either.
TEST(Updaterec, StartsWithALineBreakWithoutTheWeightLine)
{
    SummaryInput in = fullSummary();
    in.chkPoids = false;
    in.chkTaille = in.chkConstit = in.chkRapport = in.chkType = false;
    EXPECT_EQ(updaterec(in), "\r\nIndice Masse Corporelle = 25,00");
    in.chkIMC = false;
    EXPECT_EQ(updaterec(in), "");
}

// The expected text is the whole summary with the type box alone ticked, hence the break that
// opens it.
struct TypeLineCase {
    const char* name;
    Sex sex;
    float imc;
    const char* ratioText;
    const char* waist;
    const char* expected;
};

class UpdaterecTypeLine : public testing::TestWithParam<TypeLineCase> {};

TEST_P(UpdaterecTypeLine, DependsOnIndexRatioAndWaist)
{
    const TypeLineCase& c = GetParam();
    SummaryInput in;
    in.chkType = true;
    in.sex = c.sex;
    in.imc = c.imc;
    in.ratioText = c.ratioText;
    // The same type is given in every row, even those without a ratio, to show that an empty ratio
    // text decides for "indéterminé" whatever the type holds.
    in.morphologyType = " Androïde";
    in.waistText = c.waist;
    EXPECT_EQ(updaterec(in), c.expected);
}

// An index below 25 or 23.8 gives the "Ni obèsité" line, but an index of 0 means none computed and
// does not. Otherwise the type is shown if there is a ratio. The abdominal line follows from the
// waist, above 102 for a man or 88 for a woman, read with its decimal comma: 88,5 qualifies and
// 102 for a man does not. The woman at 23.7 gets it even below the overweight limit.
INSTANTIATE_TEST_SUITE_P(
    Table, UpdaterecTypeLine,
    testing::Values(
        TypeLineCase{"homme_below_25", Sex::Homme, 24.9f, "1,05", "90", "\r\nNi obèsité, ni surcharge"},
        TypeLineCase{"homme_no_index_never_ni_obesite", Sex::Homme, 0.0f, "", "", "\r\nType obèsité = indéterminé"},
        TypeLineCase{"homme_25_with_ratio", Sex::Homme, 25.0f, "1,05", "90", "\r\nType obèsité =  Androïde"},
        TypeLineCase{"homme_waist_above_102", Sex::Homme, 27.0f, "1,05", "105",
                     "\r\nType obèsité =  Androïde\r\nObésité abdominale"},
        TypeLineCase{"homme_waist_102", Sex::Homme, 27.0f, "1,02", "102", "\r\nType obèsité =  Androïde"},
        TypeLineCase{"femme_below_23_8", Sex::Femme, 23.7f, "0,90", "90",
                     "\r\nNi obèsité, ni surcharge\r\nObésité abdominale"},
        TypeLineCase{"femme_23_8", Sex::Femme, 23.8f, "", "85,5", "\r\nType obèsité = indéterminé"},
        TypeLineCase{"femme_waist_88_5", Sex::Femme, 25.0f, "0,90", "88,5",
                     "\r\nType obèsité =  Androïde\r\nObésité abdominale"}),
    [](const testing::TestParamInfo<TypeLineCase>& info) { return std::string(info.param.name); });

TEST(Updaterec, RatioLineIsUndeterminedWithoutRatio)
{
    // A fresh input has an empty ratio and its other boxes unticked, so the result is this one
    // line.
    SummaryInput in;
    in.chkRapport = true;
    EXPECT_EQ(updaterec(in), "\r\nRapport Taille/Hanches = indéterminé");
}

}  // namespace
