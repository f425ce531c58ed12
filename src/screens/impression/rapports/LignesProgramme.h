#pragma once
// The printed rows of a teacher's course programme, read from the base without painting: one row
// a content of the programme in its order, with its lesson numbers counted from the lessons of
// the contents before it ("5", "5, 6", "5 - 7", empty for a content without lesson), its number
// of lessons, its title, its description and the names of its attached documents. And the
// programmes of a print, each once: a programme chosen by several selected lines prints once
// (docs/formats.md).
//
//   const std::vector<TLigneProgrammeImp> lignes = LignesDuProgramme(base, programme, nomsDocuments);
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;

struct TLigneProgrammeImp
{
    uint32_t Contenu = 0;
    QString Numeros;
    int32_t NbSeance = 0;
    QString Titre;
    QString Description;
    QString PiecesJointes;
};

// The lesson numbers of a content of ANbSeance lessons after ASeancesAvant earlier lessons.
QString TexteNumerosSeances(int32_t ASeancesAvant, int32_t ANbSeance);

// ANomsDocuments: the names of a content's attached documents joined by ", " (empty: none).
std::vector<TLigneProgrammeImp> LignesDuProgramme(TBaseXiOV& ABase, uint32_t AProgramme,
                                                  const std::function<QString(uint32_t AContenu)>& ANomsDocuments);

// AProgramme appended unless AProgrammes holds it already.
void AjouterProgrammeUneFois(std::vector<uint32_t>& AProgrammes, uint32_t AProgramme);

} // namespace orv
