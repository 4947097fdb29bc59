#pragma once

#include <array>
#include <string>

namespace zendaro {

// The messages a user can meet, written out here independently of the program's own copies, so
// that a changed character in the program fails the tests that show it.
namespace expected {

inline const std::u16string kHint =
    u"Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in "
    u"forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";

// By entry: Text1, Text2, Text3.
inline const std::array<std::u16string, 3> kMissing = {
    u"Hai dimenticato di scrivere la dimensione dello zendaro in pollici",
    u"Hai dimenticato di scrivere il numero di pixel orizzontali",
    u"Hai dimenticato di scrivere il numero di pixel verticali"};
inline const std::array<std::u16string, 3> kInvalid = {
    u"Errore di inserimento dati per la dimensione dello zendaro in pollici. " + kHint,
    u"Errore di inserimento dati per il numero di pixel orizzontali. " + kHint,
    u"Errore di inserimento dati per il numero di pixel verticali. " + kHint};

inline const std::u16string kZeroH = u"Il numero di pixel orizzontali deve essere diverso da zero";
inline const std::u16string kZeroV = u"Il numero di pixel verticali deve essere diverso da zero";
inline const std::u16string kOutOfRange =
    u"I dati inseriti sono troppo grandi o troppo piccoli per il calcolo";

}  // namespace expected
}  // namespace zendaro
