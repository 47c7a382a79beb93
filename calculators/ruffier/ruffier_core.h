#pragma once
// Ruffier-Dickson fitness index from three pulse rates, its class, the
// fitness check on the rates shown, the summary, the 15-second count entry
// and the chronometer display.

#include <string>
#include <string_view>

namespace tess::ruffier {

// The three rows: P1 at rest, P2 after 30 knee bends, P3 after one minute.
enum class Row { P1, P2, P3 };

struct IndexResult {
    double index = 0;       // RD
    std::string indexText;  // "0.00" pattern: LblRufDic
    std::string category;   // lblcomm
};

// CalculRD from the three slider values (whole beats per minute).
IndexResult calculRD(int p1, int p2, int p3);

// Caption of a rate label from its slider: "68" for P1, " 100" for P2 and
// P3 (one leading space, carried by the summary).
std::string rateCaption(Row row, int sliderValue);

// Caption of a count label from its slider: "4 x " and the value / 4
// rounded to a whole number, halves to the even neighbour.
std::string countCaption(int sliderValue);

// Updateresult: the summary from the captions shown, CR LF line breaks.
struct Captions {
    std::string rp1;       // LblRP1
    std::string rp2;       // lblRP2
    std::string rp3;       // LblRP3
    std::string index;     // LblRufDic
    std::string category;  // lblcomm
};
std::string updateResult(const Captions& captions);

// CouleurTxt: the subject is unfit when a rate shown lies outside the
// limits. A caption that cannot be read as a number counts as unfit.
bool isUnfit(const Captions& captions);
inline constexpr std::string_view kUnfitSummary =
    "\r\n  SUJET INAPTE !\r\n\r\n    DEMANDER\r\n        AVIS CARDIOLOGIQUE";
inline constexpr std::string_view kUnfitCategory = "Inapte";

// What the window shows after a computation: CalculRD, Updateresult and
// CouleurTxt in that order.
struct Display {
    std::string indexText;  // LblRufDic (empty when unfit)
    std::string category;   // lblcomm
    std::string summary;    // TxtResult
    bool unfit = false;     // blue box with yellow text when set
};
Display assess(int p1, int p2, int p3, const std::string& rp1, const std::string& rp2, const std::string& rp3);

// A count of beats over 15 seconds typed for a row: a number from 0 to 100
// with a decimal comma; a point, a sign, letters, an exponent or a second
// line are refused with a French message.
struct CountEntry {
    bool valid = false;
    std::string error;        // French message when not valid
    double ratePerMinute = 0; // R = count x 4
    int sliderValue = 0;      // where the slider goes
    // "4 x " and the answer as typed. Out of the limits it is written after
    // the slider moves and stays; within them it is written before and the
    // slider's own change handling replaces it.
    std::string typedCountCaption;
    bool typedCaptionStays = false;
    std::string rateCaption;  // R in plain decimal, written last
};
CountEntry readCount(Row row, std::string_view answer);

// Chronometer: what it shows after `elapsedSeconds` whole seconds measured
// since "Démarrer". Past 45 seconds it shows "Ouf !!!" and stops, however
// long the wait was (a machine woken from sleep a minute later shows
// "Ouf !!!", not the seconds of the minute). A clock set back counts as 0.
struct ChronoTick {
    std::string text;  // "0".."45", then "Ouf !!!"
    bool stop = false;
};
ChronoTick chronoElapsed(long long elapsedSeconds);
// The same from seconds of time of day at the start and now; across
// midnight now is taken as the next day.
ChronoTick chronoTick(int startSecondOfDay, int nowSecondOfDay);

}  // namespace tess::ruffier
