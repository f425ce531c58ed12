#pragma once
// TMondeImpressionDiplomeEleveProgramme: what the print of the students of promotions (or of
// groups) asks, answered in the program: the students, their grouping, the column catalogue and the services
// of every list print as the students list print answers them (TMondeImpressionElevesProgramme);
// the promotions, TD and options (or the groups) of a data choice in the order of the list on
// show, and their counts, through the lists the printings read (made by the program for each call);
// the students frame beside them when it is the current display; the user's setting of
// promotions (groups) shown with their parts; the name of the current family of students; a
// promotion's document named by its code and names. Everything is read at each call, so that
// one object serves the program's life across bases.
//
//   TMondeImpressionDiplomeEleveProgramme monde([&ecrans] { return ecrans.Monde(); }, catalogue, fabrique);
//   if (monde.Disponible()) TFicheImpDiplomeEleve fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/listes/MondeImpressionDiplomeEleve.h"

#include <functional>

namespace orv {

class IListesImpression;
class TBaseXiOV;
class TMondeFicheListeEtudiantsProgramme;
class TMondeImpressionElevesProgramme;
class TParametresUtilisateur;
class TTrisImpression;
struct IDefinitionImpressionOV;

// The lists the printings read over a base and a user's settings (the program's answer sits
// above this library); without print sort columns, the defaults.
using TFabriqueListesImpression =
    std::function<Possede<IListesImpression>(TBaseXiOV&, TParametresUtilisateur&, const TTrisImpression*)>;

class TMondeImpressionDiplomeEleveProgramme final : public IMondeImpressionDiplomeEleve
{
public:
    // AListe answers the student list's world of the open base (null between bases); ACatalogue
    // may be null (no print then); AListes makes the lists of promotions or groups; AGenre says
    // which (GL_Classe: promotions with their TD and options; GL_Groupe: groups).
    TMondeImpressionDiplomeEleveProgramme(std::function<TMondeFicheListeEtudiantsProgramme*()> AListe,
                                          IPtr<IDefinitionImpressionOV> ACatalogue, TFabriqueListesImpression AListes,
                                          TypeGenreListe AGenre = TypeGenreListe::GL_Classe);
    ~TMondeImpressionDiplomeEleveProgramme() override;

    // The students list print could be made and the promotions can be listed.
    bool Disponible() const;
    // The students frame of the current display, if it is one. Tests hand another.
    std::function<const IFicheAffEleves*()> FicheEcran;

    IMondeListesEtudiants& Etudiants() override;
    TReglagesFamilleEleves ReglagesFamille() const override;
    std::vector<uint32_t> ElevesSelectionnes() const override;
    TCatalogueColonnes& Colonnes() override;
    TTrisImpression& Tris() override;
    TIdentiteRapportOV IdentiteRapport() const override;
    TypeDroitsFonctionnels Droits() const override;
    IImprimanteCourante& Imprimante() override;
    IDialoguesCible& Dialogues() override;
    TOptionsImpressionCommunOV& OptionsCommunes() override;
    TContexteFicheFormatImpression ContexteFormatImpression() override;

    std::vector<TRessourceListeEleves> PromotionsDuChoix(TypeChoixDonneesImp AChoix) override;
    TDecomptePromotionsImp DecomptePromotions() override;
    const IFicheAffEleves* FicheAffEleves() const override;
    bool AvecComposantes() const override;
    QString NomFamilleCourante() const override;
    QString NomDocument(uint32_t ARessource) const override;

private:
    // Null between bases.
    Possede<IListesImpression> CreerListes();

    std::function<TMondeFicheListeEtudiantsProgramme*()> FListe;
    IPtr<IDefinitionImpressionOV> FCatalogue;
    TFabriqueListesImpression FListes;
    TypeGenreListe FGenre;
    Possede<TMondeImpressionElevesProgramme> FEleves;
};

} // namespace orv
