#pragma once
// TCadreEditIdentiteResponsable: the form in which parent 1 or 2 of one student is entered or
// changed with the tie between them: civility, name, first names, parental link, profession,
// professional situation, address, telephones with the SMS consent, e-mail and whether the parent
// receives the letters about absences. For a new parent, leaving the name proposes the stored
// parents of that name (the identification dialog), so that the family is linked rather than
// entered twice; the ">" buttons copy the other parent's name, and address with fixed number.
// "Valider" is allowed only with a name and a first name.
//
//   TCadreEditIdentiteResponsable cadre(parent, monde);
//   cadre.Initialiser(demande);
//   if (const TStatut s = cadre.ValiderChangements(true); !s) ... // the form stays, s.Message() tells why
//
// Threads: the user-interface thread only.

#include "screens/personnes/parents/MondeParents.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/Responsable.h"

#include <QWidget>

#include <cstdint>
#include <functional>

class QLabel;

namespace orv {

class TSXbsSkinComboBox;
class TSXbsSkinEdit;
class TSXFlatBoutonImage;
class TSXSkinCheckBox;
class TSXSkinPanelAdresseEdition;
class TSXSkinPanelTelephonesEdition;

// The values the form edits: the tie (0 for a new one), the tie's record and the parent's.
struct TypeRecSaisieResp
{
    uint32_t LNumeroRelation = 0;
    TypeRelationEleveResponsable Relation;
    TypeResponsable Responsable;
};

class TCadreEditIdentiteResponsable : public QWidget
{
public:
    // AMonde outlives the frame.
    TCadreEditIdentiteResponsable(QWidget* AParent, IMondeParents& AMonde);
    ~TCadreEditIdentiteResponsable() override;

    // Reads the tie and its parent (or prepares a new one) and shows them.
    void Initialiser(const TypeDemandeSaisieResponsable& ADemande);
    // Saves what the form holds (AValider) or nothing (cancel): success, or the refusal of a
    // service or of a malformed e-mail (nothing then written) with its reason.
    TStatut ValiderChangements(bool AValider);

    // ---- what the controls' events run (public so that tests reach them)
    void ActualiserBoutonValidation();
    void ProposerResponsable();
    void BoutonImporterNomClick();
    void BoutonImporterAdresseClick();
    void ChoisirReference(TypeReferenceParent AListe);

    bool AutoriserValidation() const { return FAutoriserValidation; }
    const TypeRecSaisieResp& Saisie() const { return FSaisieRec; }
    // Tells the hosting box when "Valider" becomes allowed or not.
    std::function<void(bool AAutorise)> SurValidationAutorisee;

    QLabel* LabelSaisieObligatoire = nullptr;
    TSXbsSkinComboBox* ComboBoxCivilite = nullptr;
    TSXbsSkinEdit* ChampEditNom = nullptr;
    TSXbsSkinComboBox* ComboBoxNom = nullptr;
    TSXFlatBoutonImage* BoutonImporterNom = nullptr;
    TSXbsSkinEdit* ChampEditPrenoms = nullptr;
    QWidget* PanelLienParente = nullptr;
    TSXbsSkinComboBox* ComboBoxLienParente = nullptr;
    TSXFlatBoutonImage* BtnLienParente = nullptr;
    TSXbsSkinComboBox* ComboBoxProfession = nullptr;
    TSXFlatBoutonImage* BtnProfession = nullptr;
    TSXbsSkinComboBox* ComboBoxSituation = nullptr;
    TSXFlatBoutonImage* BtnSituation = nullptr;
    TSXSkinPanelAdresseEdition* PanelAdresse = nullptr;
    TSXFlatBoutonImage* BoutonImporterAdresse = nullptr;
    TSXSkinPanelTelephonesEdition* PanelTelephone = nullptr;
    TSXbsSkinEdit* ChampEditEmail = nullptr;
    QWidget* PanelRencontres = nullptr;
    TSXSkinCheckBox* CheckBoxDestinataire = nullptr;

private:
    void Afficher();
    void RemplirReferences();
    void RemplirAdresse();
    void LireFormulaire();
    QString NomSaisi() const;
    void SetNomSaisi(const QString& ANom);

    IMondeParents& FMonde;
    TypeRecSaisieResp FSaisieRec;
    TypeResponsable FInfosAutreResp;
    uint32_t FNumeroAutreResp = 0;
    bool FFlagProposerCompletion = true;
    bool FAutoriserValidation = false;
    bool FAffichage = false;
};

} // namespace orv
