#pragma once
// TImprimableCoursManques: the students' missed courses on paper as their display shows them:
// under the page title, the period ("Du … au …" from the display's day boxes); one column per
// cumulation level in the display's order, then the date and the hours missed (all lessons and
// compulsory ones); one row per group heading and per missed lesson, the headings painted in the
// skin's colours by depth (darkest first, the cells of the levels above left white), nothing
// painted in black and white. One list over every row, or one list per first-level group named
// by its heading, each on pages of its own, when asked or when every group is its own document.
//
//   auto& imp = rapport.CreerImprimable<TImprimableCoursManques>();
//   imp.Init(rangsPremierNiveau, table, QStringLiteral("lundi 7"), QStringLiteral("vendredi 11"));
//
// Threads: the user-interface thread only.

#include "controls/skin/JeuxCouleurs.h"
#include "printing/listesimprimables/ImprimableListeDe.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TAffichageListeCoursManques;
class TListeCoursManques;
enum class TypeColonneCoursManques : uint8_t;

class TImprimableCoursManques : public TImprimableListeDe<TListeCoursManques, TOptionsImprimableListe>
{
public:
    explicit TImprimableCoursManques(TRapport& ARapport);
    ~TImprimableCoursManques() override;

    // The ranks of the first-level rows, the rows (the table outlives the print) and the texts
    // of the display's day boxes.
    void Init(std::vector<uint32_t> AListeRessources, TAffichageListeCoursManques& ATable, QString ADateDebut,
              QString ADateFin);
    // The printed columns, in order.
    std::vector<TypeColonneCoursManques> ColonnesImprimees() const;

    // The colours of the heading rows (the skin's).
    TJeuxCouleurs Couleurs = JeuxCouleursReference();

    void DebuterImpression() override;

protected:
    void DefinirColonnesListe(TBlocImpression& ABloc) override;
    bool ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    void ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    int32_t HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    void ApresTitrePage(TBlocImpression& ABloc) override;

private:
    void ImprimerLigne(TBlocImpression& ABloc, uint32_t ARang);

    std::vector<uint32_t> FListeRessources;
    TAffichageListeCoursManques* FTableImpression = nullptr;
    QString FDateDebut;
    QString FDateFin;
};

} // namespace orv
