#pragma once
// TImprimableAppelsNonFaits: the calls not made on paper as the display shows them: under the
// page title, the period ("Du … au …"); one list over every row (group lines as light bands,
// course rows framed cell by cell), or one list per group under the group's text, each on a page
// of its own when asked or when every group is its own document. Grouped by day the columns are
// day, teacher, promotion, subject, type, room; grouped by teacher the teacher column comes first
// and only in the one list over every row, left empty there since the band names the teacher.
//
//   auto& imp = rapport.CreerImprimable<TImprimableAppelsNonFaits>();
//   imp.Init(rangsCumul, table);   // before every print or preview
//
// Threads: the user-interface thread only.

#include "controls/skin/JeuxCouleurs.h"
#include "printing/listesimprimables/ImprimableListeDe.h"

#include <cstdint>
#include <vector>

namespace orv {

class ITableAppelsNonFaits;
class TListeAppelsNonFaits;
class TOptionsAppelsNonFaits;

// The printed columns, their identifiers in the list's column set.
enum class TypeColonneImpAppelsNonFaits : int32_t { Enseignant, Jour, Promotion, Matiere, Type, Salle };

class TImprimableAppelsNonFaits : public TImprimableListeDe<TListeAppelsNonFaits, TOptionsAppelsNonFaits>
{
public:
    explicit TImprimableAppelsNonFaits(TRapport& ARapport);
    ~TImprimableAppelsNonFaits() override;

    // The group lines' ranks in rank order and the rows; the table outlives the print.
    void Init(std::vector<int32_t> AListeRessources, ITableAppelsNonFaits& ATable);
    TOptionsAppelsNonFaits& OptionsAppels() const { return Options(); }
    // The printed columns of the current list, in order.
    std::vector<TypeColonneImpAppelsNonFaits> ColonnesImprimees() const;

    // The light colour of the group bands (the skin's).
    TJeuxCouleurs Couleurs = JeuxCouleursReference();

    void DebuterImpression() override;

protected:
    void DefinirColonnesListe(TBlocImpression& ABloc) override;
    bool ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    void ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    int32_t HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    void ApresTitrePage(TBlocImpression& ABloc) override;

private:
    // Every group is a list of its own.
    bool ListeParRessource() const;
    void ImprimerLigne(TBlocImpression& ABloc, int32_t ARang);

    std::vector<int32_t> FListeRessources;
    ITableAppelsNonFaits* FTableImpression = nullptr;
};

} // namespace orv
