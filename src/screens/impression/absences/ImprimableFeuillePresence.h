#pragma once
// The attendance sheets: one printed list a lesson that has students, each on its own pages
// under the list title, the lesson's heading (subject, day, dates, hours, then teachers,
// classes and rooms) and the column titles "Nom" and "Signature" on silver; one framed row a
// student, the row number centred, the name, an empty signature box, the rows as high as the
// options say in millimetres. TImprimableFeuillePresenceSur2Colonnes puts two columns of
// students on a page: the rows that fit at left, the next as many at right.
//
//   auto& imp = rapport.CreerImprimable<TImprimableFeuillePresence>(contenu, placesParJour);
//   imp.Init(seances);      // before every print or preview
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ImprimableListeDe.h"
#include "screens/impression/absences/SeanceFeuillePresence.h"

#include <cstdint>
#include <vector>

namespace orv {

class IContenuFeuillesPresence;
class TListeFeuillePresence;
class TOptionsFeuillePresence;

class TImprimableFeuillePresence : public TImprimableListeDe<TListeFeuillePresence, TOptionsFeuillePresence>
{
public:
    // The content outlives the printable.
    TImprimableFeuillePresence(TRapport& ARapport, const IContenuFeuillesPresence& AContenu, int32_t APlacesParJour);
    ~TImprimableFeuillePresence() override;

    void Init(std::vector<TSeanceFeuillePresence> ASeances);
    const std::vector<TSeanceFeuillePresence>& Seances() const { return FSeances; }
    TOptionsFeuillePresence& OptionsFeuille() const { return Options(); }

    // One list a lesson in the lessons' order; a lesson without students has no sheet.
    void DebuterImpression() override;
    // The names stand further from the number's box: twice the usual left text margin.
    void PropagerPolice() override;

protected:
    void DefinirColonnesListe(TBlocImpression& ABloc) override;
    bool ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    int32_t HauteurLigne(TBlocImpression& ABloc) override;
    void ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    int32_t HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    void ApresTitrePage(TBlocImpression& ABloc) override;

    // The column titles over the three columns from APremiereColonne, on the block line ALigne.
    void ImprimerTitresEleves(TBlocImpression& ABloc, int32_t APremiereColonne, int32_t ALigne) const;
    // The student's row in the three columns from APremiereColonne on the current block line,
    // numbered ARang + 1; false (nothing drawn) when the student no longer exists.
    bool ImprimerEleve(TBlocImpression& ABloc, int32_t APremiereColonne, int32_t ARang, uint32_t ANumeroEleve,
                       bool AAvecPromotions) const;
    // The current list (null when there is none or it is exhausted), its rows to come in the
    // default font, black and plain, each a row high.
    TListeFeuillePresence* DebuterLignes(TBlocImpression& ABloc);

    const IContenuFeuillesPresence& FContenu;

private:
    std::vector<TSeanceFeuillePresence> FSeances;
};

class TImprimableFeuillePresenceSur2Colonnes : public TImprimableFeuillePresence
{
public:
    using TImprimableFeuillePresence::TImprimableFeuillePresence;

    // The students a column holds on the current page.
    int32_t NombreElevesParPage() const { return LNombreDEleveParPage; }

protected:
    void DefinirColonnesListe(TBlocImpression& ABloc) override;
    bool ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    void ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;

private:
    int32_t LNombreDEleveParPage = 0;
};

} // namespace orv
