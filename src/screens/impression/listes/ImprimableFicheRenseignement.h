#pragma once
// The information sheets of students and teachers: one page a person, on a block of two
// columns of half the width each (the identity, the address and the TD groups on the left; the
// national number, the telephones, the options and the second guardian on the right). The
// person's name heads the sheet; then the sections "Identité" and, for a student, "Scolarité"
// (the promotions, TD groups and options, the history of changes or the list of assignments,
// the previous training) and "Responsables légaux" (the first two guardians). A sheet must fit
// on its page: while it does not, it is drawn again with its top and bottom text margins lowered
// by 0.01 cm each, and "Réduisez la taille de la police ou les marges." stops the print when it
// does not fit even without them; the next sheet starts again from the set margins. Each sheet
// is a document of its own, named after the person (a student's name followed by the birth
// date, so that homonyms stay apart). A number of the wrong kind of person is skipped.
//
//   auto& imp = rapport.CreerImprimable<TImprimableFicheRenseignement>(contenu);
//   imp.Init(eleves, TypeRessourceFicheImp::rfiEtudiant, true);   // before every print or preview
//
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"
#include "printing/listesimprimables/ImprimableDeListes.h"
#include "printing/listesimprimables/ListeImprimable.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

class IContenuFichesRenseignement;
struct TAdresseFiche;

enum class TypeRessourceFicheImp : uint8_t { rfiEtudiant, rfiEnseignant, rfiResponsable };

// One sheet: a list of a single block.
// One sheet: a list of one element, exhausted once its block is printed.
class TFicheRenseignement : public TListe
{
public:
    // ATitre heads the sheet, ANomDocument names its document.
    TFicheRenseignement(uint32_t ANumeroRessource, TypeRessourceFicheImp AGenre, QString ANomDocument, QString ATitre);

    uint32_t NumeroRessource() const { return FNumeroRessource; }
    TypeRessourceFicheImp RessourceFiche() const { return FRessourceFiche; }
    const QString& Titre() const { return FTitre; }
    // Another sheet is another document, whatever the names.
    bool ListeDeDocumentIdentique(const TListe& AListe) const override { return &AListe == this; }
    QString GetNomDocument() const override { return FNomDocument; }

private:
    uint32_t FNumeroRessource = 0;
    TypeRessourceFicheImp FRessourceFiche = TypeRessourceFicheImp::rfiEtudiant;
    QString FNomDocument;
    QString FTitre;
};

class TImprimableFicheRenseignement : public TImprimableListe
{
public:
    // The content outlives the printable.
    TImprimableFicheRenseignement(TRapport& ARapport, IContenuFichesRenseignement& AContenu);
    ~TImprimableFicheRenseignement() override;

    // The persons of the next run, in order; a student's sheet shows the history of changes
    // when AHistoriqueChangement, else the list of assignments.
    void Init(std::vector<uint32_t> ARessources, TypeRessourceFicheImp AGenre, bool AHistoriqueChangement);
    const std::vector<uint32_t>& Ressources() const { return FRessources; }
    bool HistoriqueChangement() const { return FHistoriqueChangementEleve; }
    // How many times sheets were drawn in the last run (once a sheet when all fitted at once).
    int32_t NombreDessins() const { return FNombreDessins; }

    // One sheet per number handed in, in order, then the walk.
    void DebuterImpression() override;
    bool ImprimerBloc(TBlocImpression& ABloc, bool AEstNouvellePage) override;

protected:
    // Two columns of half the visible width (0 and 1).
    void DefinirColonnesListe(TBlocImpression& ABloc) override;
    // Only with a title asked and not empty (the dialogs leave it out).
    bool ImprimerTitrePage(TBlocImpression& ABloc) override;
    // The person's name in the title font, on the block's current line; moves under it.
    void ImprimerEnTeteFiche(TBlocImpression& ABloc, const TFicheRenseignement& AFiche);
    // False when the sheet did not fit.
    virtual bool ImprimerFiche(TBlocImpression& ABloc, const TFicheRenseignement& AFiche);

private:
    IContenuFichesRenseignement& FContenu;
    std::vector<uint32_t> FRessources;
    TypeRessourceFicheImp FGenreRessource = TypeRessourceFicheImp::rfiEtudiant;
    bool FHistoriqueChangementEleve = true;
    int32_t FNombreDessins = 0;
};

// A telephone number in pairs of characters counted from the right ("0612345678" →
// "06 12 34 56 78"); blanks already in it are dropped first.
QString TelephoneParPaires(const QString& ANumero);
// The lines of an address block: the four lines, postal code and town (with the province when
// given), the country; each trimmed and only when not empty.
QStringList LignesAdresseFiche(const TAdresseFiche& AAdresse);
// More than 6575 days old on that day.
bool EstMajeurAu(TDateTime ADateNaissance, TDateTime AAujourdhui);

} // namespace orv
