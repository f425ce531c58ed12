#pragma once
// The owner dialog: one owner given at once to the selected subjects, students, resources,
// modules or cursus (the current list's selection), or to the given course templates, families
// or calendars. It offers the users who may modify data in the current server profile (never
// the guest), shows the owner of the first item, and lets only an administrator of the profile
// choose. "Valider" stays disabled until an owner is chosen; items the service refuses are
// counted and told in one alert, and the answer says how many.
//
//   uint32_t refuses = 0;
//   if (ChoisirProprietaire(liste, TypeRessourceProprio::Eleve, monde, &refuses)) liste->Rafraichir();
//
// The two entries take the list control the dialog opens beside (its top-left corner at the
// list's top-right corner; none: centred) and the dialog's world, whose host answers the base the
// items belong to.
// Threads: the user-interface thread only.

#include "screens/dialogues/FicheValidee.h"
#include "platform/rtl/Statut.h"
#include "screens/hote/HoteEcran.h"

#include <QString>

#include <cstdint>
#include <vector>

class QLabel;

namespace orv {

class TBaseXiOV;

class TSXbsSkinButton;
class TSXbsSkinComboBox;
enum class TypeGenreListe : uint8_t;

// The kind of data whose owner is changed.
enum class TypeRessourceProprio : uint8_t { Matiere, Eleve, Ressource, Module, Cursus, ModeleCours, Famille, Calendrier };

// A user of the users file as the dialog offers it.
struct TypeUtilisateurProprio
{
    uint32_t Ident = 0;
    QString Nom;
    // The guest user, and whether the user may modify data in the current server profile.
    bool EstInvite = false;
    bool EstModifiant = false;
};

// What the dialog asks of the program beyond its host (whose base holds the items): the users,
// the connected user's role, the base's copies of users, the current list's selection and the
// current module and cursus of the screens.
struct IMondeFicheProprio : IHoteEcran
{
    // Every user of the users file, in the order of their idents.
    virtual std::vector<TypeUtilisateurProprio> Utilisateurs() = 0;
    // The connected user administers the current server profile.
    virtual bool ConnecteAdministrateur() = 0;
    // The ident of the user a copy of the base names (0: none, or a user no longer in the file).
    virtual uint32_t IdentDeCopie(uint32_t ACopie) = 0;
    // The base's copy of the user of that name (0: none).
    virtual uint32_t CopieDeNom(const QString& ANom) = 0;
    // The current list: its kind and its selection (relation numbers for the resource lists).
    virtual TypeGenreListe GenreListe() = 0;
    virtual std::vector<uint32_t> Selection() = 0;
    // The module and the cursus the screens work on (0: none).
    virtual uint32_t ModuleCourant() = 0;
    virtual uint32_t CursusCourant() = 0;
};

// Gives the owner (a user copy) to the items through the service of their kind, going on past
// a refused item: success when every item changed, else the service's reason (empty when it gave
// none); ANonModifies receives how many were not changed (every one when the call failed as a
// whole).
TStatut ModifierProprietaireViaServices(TBaseXiOV& ABase, TypeRessourceProprio AGenre, const std::vector<uint32_t>& AElements,
                                        uint32_t ACopie, uint32_t& ANonModifies);

class TFicheProprio : public TFicheValidee
{
public:
    TFicheProprio(IMondeFicheProprio& AMonde, QWidget* AParent = nullptr);
    ~TFicheProprio() override;

    // The items for the kinds ModeleCours, Famille and Calendrier.
    std::vector<uint32_t> FNosElements;
    TypeRessourceProprio TypeDeRessource{};

    // Fills the users and selects the current owner; the combo box is enabled for an
    // administrator only.
    void FormShow();
    // Gives the chosen owner; nothing when none is chosen.
    void BtnValiderClick();
    void BtnAnnulerClick();

    // The items the validation works on: FNosElements, or the current list's selection as
    // article numbers.
    std::vector<uint32_t> Elements();
    // The owner (a user copy) shown first: that of the first item.
    uint32_t ProprietaireCourant();
    // After a validation: how many items the service did not change.
    uint32_t NombreNonModifies() const { return FNonModifies; }

    TSXbsSkinComboBox* ComboBoxProprietaire() const { return FComboBoxProprietaire; }
    TSXbsSkinButton* BtnValider() const { return FBtnValider; }
    TSXbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }
    QLabel* LabelProprietaire() const { return FLabelProprietaire; }

private:
    void ActualiserBoutonValider();

    IMondeFicheProprio& FMonde;
    QLabel* FLabelProprietaire;
    TSXbsSkinComboBox* FComboBoxProprietaire;
    TSXbsSkinButton* FBtnAnnuler;
    TSXbsSkinButton* FBtnValider;
    uint32_t FNonModifies = 0;

protected:
    void AvantAffichage() override;
};

// The dialog for the kinds Matiere, Eleve, Ressource, Module and Cursus (the current list's
// selection). True when it ended by "Valider"; ANonModifies (when given) receives how many items
// kept their owner.
bool ChoisirProprietaire(QWidget* AListe, TypeRessourceProprio AGenre, IMondeFicheProprio& AMonde,
                         uint32_t* ANonModifies = nullptr);
// The same over the given items (ModeleCours, Famille, Calendrier).
bool ChoisirProprietaireDesElements(QWidget* AListe, const std::vector<uint32_t>& AElements,
                                    TypeRessourceProprio AGenre, IMondeFicheProprio& AMonde,
                                    uint32_t* ANonModifies = nullptr);

} // namespace orv
