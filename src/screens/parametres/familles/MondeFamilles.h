#pragma once
// IMondeFamilles: what the families page, its family column and its genre box ask outside
// themselves, handed to the page's constructor: the user's visibility tables (for the rows of the
// family list), the kind given to new families, the families and sub-families of the base and
// the family services that change them, the confirmed deletions, the owner dialog, the user's
// current family of each kind and the display's update once the page goes; the access, the
// in-place text input, the boxes and the refresh are the host's (IHoteEcran; a read-only
// connection changes only the user's own visibility of families; the page's boxes are
// information boxes). The program answers it over the open base
// (app/mondes/familles); tests over a small base and recording fakes.
//
// The changes answer the service's reason when refused (TStatut); nothing raises.
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"
#include "screens/hote/HoteEcran.h"
#include "screens/parametres/familles/MatriceChoixFamille.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace orv {

class TBoutonOeil;
class TSXSkinListe;
class TVisibilites;

class IMondeFamilles : public IHoteEcran
{
public:
    IMondeFamilles() = default;
    IMondeFamilles(const IMondeFamilles&) = delete;
    IMondeFamilles& operator=(const IMondeFamilles&) = delete;

    // The user's visibility tables over the open base (null: no base).
    virtual TVisibilites* Visibilites() = 0;
    // The eye of the family list, which shows the user's data filter and opens the display
    // preferences (none: no eye); ASurFiltrageModifie runs when the filter setting changes.
    virtual Possede<TBoutonOeil> CreerBoutonOeil(TSXSkinListe& AListe,
                                                 std::function<void()> ASurFiltrageModifie) = 0;
    // The kind of the families created in the list: that of the teaching-services display when
    // it is active, else of the main window's current tab.
    virtual TypeGenreFamilles GenreNouvellesFamilles() = 0;
    // Whether the base uses modules and cursus, and manages students.
    virtual bool ModulesEtCursusActifs() = 0;
    virtual bool GestionEleves() = 0;

    // ---- families
    virtual bool FamilleExiste(uint32_t AFamille) = 0;
    virtual TypeGenresFamilles GenresFamille(uint32_t AFamille) = 0;
    // The family the base keeps whose first kind cannot be removed nor its name changed.
    virtual bool EstFamilleParDefaut(uint32_t AFamille) = 0;
    virtual bool FamilleModifiable(uint32_t AFamille) = 0;
    // The families of a kind in name order.
    virtual std::vector<uint32_t> FamillesDuGenre(TypeGenreFamilles AGenre) = 0;
    virtual uint32_t IdentFamille(uint32_t AFamille) = 0;
    virtual uint32_t FamilleDIdent(uint32_t AIdent) = 0;
    virtual TStatut CreerFamille(TypeGenreFamilles AGenre, const QString& ANom, uint32_t& ANumero) = 0;
    virtual TStatut RenommerFamille(uint32_t AFamille, const QString& ANom) = 0;
    virtual TStatut ModifierPublication(uint32_t AFamille, bool APubliee) = 0;
    // Adds and removes kinds; refused for a kind still used or the default family's first.
    virtual TStatut ModifierGenres(uint32_t AFamille, const TypeGenresFamilles& AAjoutes,
                                   const TypeGenresFamilles& ARetires) = 0;
    // The owner dialog beside AListe over those families; true when an owner was given.
    virtual bool ModifierProprietaires(QWidget* AListe, const std::vector<uint32_t>& AFamilles) = 0;
    // The user's own visibility of families.
    virtual void DefinirVisibilite(const std::vector<uint32_t>& AFamilles, bool AVisible) = 0;
    // Asks and deletes; true when something was deleted.
    virtual bool SupprimerFamilles(const std::vector<uint32_t>& AFamilles) = 0;

    // ---- sub-families
    // The family's sub-families in name order.
    virtual std::vector<TypeSousFamilleChoix> SousFamilles(uint32_t AFamille) = 0;
    virtual bool SousFamilleExiste(uint32_t ASousFamille) = 0;
    virtual bool SousFamilleModifiable(uint32_t ASousFamille) = 0;
    virtual TStatut CreerSousFamille(uint32_t AFamille, const QString& ANom) = 0;
    virtual TStatut RenommerSousFamille(uint32_t ASousFamille, const QString& ANom) = 0;
    // Asks and deletes; true when something was deleted.
    virtual bool SupprimerSousFamilles(const std::vector<uint32_t>& ASousFamilles) = 0;

    // ---- the user's settings
    virtual uint32_t RangFamilleCourante(TypeGenreFamilles AGenre) = 0;
    virtual void DefinirRangFamilleCourante(TypeGenreFamilles AGenre, uint32_t ARang) = 0;
    virtual uint32_t IdentFamillePourCumul(TypeGenreFamilles AGenre) = 0;
    virtual void DefinirIdentFamillePourCumul(TypeGenreFamilles AGenre, uint32_t AIdent) = 0;

    // ---- the user interface
    // Once the page goes: the current display shows the families as they now are.
    virtual void MettreAJourAffichageApresFamilles() = 0;
};

// The kind of the families created from a tab of the main window ("PROFESSEURS", "CLASSES",
// "SALLES", "MATIERES", "ETUDIANTS", "COURS", "MODULESCURSUS": modules while the module display
// is open, else cursus); subjects for any other tab.
TypeGenreFamilles GenreFamillesDeOnglet(const QString& AOnglet, bool AModulesOuverts);

} // namespace orv
