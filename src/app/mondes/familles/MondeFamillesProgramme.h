#pragma once
// TMondeFamillesProgramme: the families page's world over the open base and its user's settings,
// both handed in: the user's visibility tables, the main window's current tab, the base's
// switches, the family and sub-family tables and services with their reasons, the confirmed
// deletions of the business layer, the owner dialog, the user's settings and the main window's
// update once the page goes;
// the host's part (access, in-place input, beep, refresh) is THoteEcranProgramme's, its boxes
// information boxes. CreerEcransFamilles (EcransFamilles.h) registers the page over it.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/familles/MondeFamilles.h"

#include <memory>

namespace orv {

class TMondeFamillesProgramme : public THoteEcranProgramme<IMondeFamilles>
{
public:
    // Both outlive the world.
    TMondeFamillesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres)
        : THoteEcranProgramme(ABase, AParametres), FParametres(AParametres)
    {
    }

    TVisibilites* Visibilites() override;
    Possede<TBoutonOeil> CreerBoutonOeil(TSXSkinListe& AListe, std::function<void()> ASurFiltrageModifie) override;
    TypeGenreFamilles GenreNouvellesFamilles() override;
    bool ModulesEtCursusActifs() override;
    bool GestionEleves() override;
    bool FamilleExiste(uint32_t AFamille) override;
    TypeGenresFamilles GenresFamille(uint32_t AFamille) override;
    bool EstFamilleParDefaut(uint32_t AFamille) override;
    bool FamilleModifiable(uint32_t AFamille) override;
    std::vector<uint32_t> FamillesDuGenre(TypeGenreFamilles AGenre) override;
    uint32_t IdentFamille(uint32_t AFamille) override;
    uint32_t FamilleDIdent(uint32_t AIdent) override;
    TStatut CreerFamille(TypeGenreFamilles AGenre, const QString& ANom, uint32_t& ANumero) override;
    TStatut RenommerFamille(uint32_t AFamille, const QString& ANom) override;
    TStatut ModifierPublication(uint32_t AFamille, bool APubliee) override;
    TStatut ModifierGenres(uint32_t AFamille, const TypeGenresFamilles& AAjoutes,
                           const TypeGenresFamilles& ARetires) override;
    bool ModifierProprietaires(QWidget* AListe, const std::vector<uint32_t>& AFamilles) override;
    void DefinirVisibilite(const std::vector<uint32_t>& AFamilles, bool AVisible) override;
    bool SupprimerFamilles(const std::vector<uint32_t>& AFamilles) override;
    std::vector<TypeSousFamilleChoix> SousFamilles(uint32_t AFamille) override;
    bool SousFamilleExiste(uint32_t ASousFamille) override;
    bool SousFamilleModifiable(uint32_t ASousFamille) override;
    TStatut CreerSousFamille(uint32_t AFamille, const QString& ANom) override;
    TStatut RenommerSousFamille(uint32_t ASousFamille, const QString& ANom) override;
    bool SupprimerSousFamilles(const std::vector<uint32_t>& ASousFamilles) override;
    uint32_t RangFamilleCourante(TypeGenreFamilles AGenre) override;
    void DefinirRangFamilleCourante(TypeGenreFamilles AGenre, uint32_t ARang) override;
    uint32_t IdentFamillePourCumul(TypeGenreFamilles AGenre) override;
    void DefinirIdentFamillePourCumul(TypeGenreFamilles AGenre, uint32_t AIdent) override;
    // An information box with one OK button.
    void Message(const QString& AMessage, const QString& ATitre) override;
    void MettreAJourAffichageApresFamilles() override;

private:
    TParametresUtilisateur& FParametres;
};

} // namespace orv
