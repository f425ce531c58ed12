/*
 * Creates, changes and deletes the rows that tie a student to a parent. A whole row is checked by
 * VerifierRelation before it is written, while a change of one field goes through ModifierChamp,
 * which rewrites the stored row. The array forms hand the matching single operation to Tableau, so
 * a rule added to the single form holds for arrays too. All of them work on the tables reached
 * through FBaseXiOV.
 */
#include "services/personnes/ServiceRelationEleveResponsableOV.h"

#include "data/base/ResultatsBase.h"
#include "data/services/ServicesBase.h"
#include "domain/eleves/Eleve.h"
#include "domain/referentiel/LienParente.h"
#include "services/base/OperationsService.h"
#include "services/ressources/RefusService.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/Responsable.h"

namespace orv {

void TServiceRelationEleveResponsable::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceRelationEleveResponsable::IID);
}

// Shared by creation and full modification, and called before either writes. It returns nothing,
// so a refusal has to leave as an exception for the caller to stop. The level must be 1 or 2: a
// record left at 0, or one with 3, is refused.
void TServiceRelationEleveResponsable::VerifierRelation(const TypeRelationEleveResponsable& ARelation)
{
    TXi::VerifierReference(FBaseXiOV->XiEleve(), ARelation.NumeroEleve, false);
    TXi::VerifierReference(FBaseXiOV->XiResponsable(), ARelation.NumeroResponsable, false);
    TXi::VerifierReference(FBaseXiOV->XiLienParente(), ARelation.NumeroLienParente, true);
    if (ARelation.Niveau != 1 && ARelation.Niveau != 2)
        Refuser<TResultatBaseContexteIncorrect>();
}

// Reads the row, lets AChanger alter the copy, then writes the whole row back, so fields AChanger
// leaves alone keep their stored values. It checks no reference itself: a setter for a field that
// points to another table must do so first. AChanger runs before the return, which is why the
// lambdas may capture the caller's arguments by reference.
void TServiceRelationEleveResponsable::ModifierChamp(uint32_t ANumero,
                                                     const std::function<void(TypeRelationEleveResponsable&)>& AChanger)
{
    TXiRelationEleveResponsable* relations = FBaseXiOV->XiRelationEleveResponsable();
    TypeRelationEleveResponsable r = relations->Get(ANumero);
    AChanger(r);
    relations->ModifierCS(ANumero, r);
}

// ASuppression only states the kind of operation; the work itself is in AElement. The two must
// agree: SupprimerTableau passes true with Supprimer, the setters pass false with their single
// form.
IPtr<IResultat> TServiceRelationEleveResponsable::Tableau(const TTableauNumeros& ANumeros, bool ASuppression,
                                                          TypeOptionOperationTableau AOption,
                                                          const std::function<void(uint32_t)>& AElement)
{
    return ExecuterOperationTableau(*this, FBaseXiOV->XiRelationEleveResponsable(), ANumeros,
                                    ASuppression ? TypeGenreOperationTableau::Suppression
                                                 : TypeGenreOperationTableau::Modification,
                                    AOption, AElement);
}

void TServiceRelationEleveResponsable::CreerSurModele(TypeRelationEleveResponsable& ARelationEleveResponsable,
                                                      uint32_t& ANumeroCree)
{
    VerifierRelation(ARelationEleveResponsable);
    // Assigned only after the check and the creation have gone through, so a refusal leaves the
    // caller's variable as it was.
    ANumeroCree = FBaseXiOV->XiRelationEleveResponsable()->CreerCS(ARelationEleveResponsable);
}

void TServiceRelationEleveResponsable::Modifier(uint32_t ANumeroRelationEleveResponsable,
                                                TypeRelationEleveResponsable& ARelationEleveResponsable)
{
    VerifierRelation(ARelationEleveResponsable);
    TXiRelationEleveResponsable* relations = FBaseXiOV->XiRelationEleveResponsable();
    // The row keeps the Ident it already has, whatever the caller's record holds. The caller's own
    // record is changed too, since it is passed by reference. This must come before the write,
    // which would otherwise replace the stored Ident.
    ARelationEleveResponsable.Ident = relations->Get(ANumeroRelationEleveResponsable).Ident;
    relations->ModifierCS(ANumeroRelationEleveResponsable, ARelationEleveResponsable);
}

void TServiceRelationEleveResponsable::ModifierDestinataireBulletin(uint32_t ANumeroRelationEleveResponsable,
                                                                    bool ADestinataireBulletin)
{
    ModifierChamp(ANumeroRelationEleveResponsable,
                  [&](TypeRelationEleveResponsable& r) { r.DestinataireBulletin = ADestinataireBulletin; });
}

IPtr<IResultat> TServiceRelationEleveResponsable::ModifierDestinataireBulletinTableau(
    const TTableauNumeros& ATableauRelationsEleveResponsable, bool ADestinataireBulletin,
    TypeOptionOperationTableau AOption)
{
    // Each row is read and rewritten on its own, so its other fields are kept even where the rows
    // differ.
    return Tableau(ATableauRelationsEleveResponsable, false, AOption,
                   [&](uint32_t n) { ModifierDestinataireBulletin(n, ADestinataireBulletin); });
}

void TServiceRelationEleveResponsable::ModifierDestinataireCourrier(uint32_t ANumeroRelationEleveResponsable,
                                                                    bool ADestinataireCourrier)
{
    ModifierChamp(ANumeroRelationEleveResponsable,
                  [&](TypeRelationEleveResponsable& r) { r.DestinataireCourrier = ADestinataireCourrier; });
}

IPtr<IResultat> TServiceRelationEleveResponsable::ModifierDestinataireCourrierTableau(
    const TTableauNumeros& ATableauRelationsEleveResponsable, bool ADestinataireCourrier,
    TypeOptionOperationTableau AOption)
{
    return Tableau(ATableauRelationsEleveResponsable, false, AOption,
                   [&](uint32_t n) { ModifierDestinataireCourrier(n, ADestinataireCourrier); });
}

void TServiceRelationEleveResponsable::ModifierLienParente(uint32_t ANumeroRelationEleveResponsable,
                                                           uint32_t ANumeroLienParente)
{
    // Checked before the row is read, because ModifierChamp would write the number as given.
    TXi::VerifierReference(FBaseXiOV->XiLienParente(), ANumeroLienParente, true);
    ModifierChamp(ANumeroRelationEleveResponsable,
                  [&](TypeRelationEleveResponsable& r) { r.NumeroLienParente = ANumeroLienParente; });
}

IPtr<IResultat> TServiceRelationEleveResponsable::ModifierLienParenteTableau(
    const TTableauNumeros& ATableauRelationsEleveResponsable, uint32_t ANumeroLienParente,
    TypeOptionOperationTableau AOption)
{
    // The kinship number is the same for the whole array but is checked again with each row, so an
    // unknown one counts as a failure of the row and not of the call.
    return Tableau(ATableauRelationsEleveResponsable, false, AOption,
                   [&](uint32_t n) { ModifierLienParente(n, ANumeroLienParente); });
}

void TServiceRelationEleveResponsable::Supprimer(uint32_t ANumeroRelationEleveResponsable)
{
    TXiRelationEleveResponsable* relations = FBaseXiOV->XiRelationEleveResponsable();
    // An unknown number is refused here, before the table is asked to destroy anything.
    TXi::VerifierReference(relations, ANumeroRelationEleveResponsable, false);
    relations->DetruireCS(ANumeroRelationEleveResponsable);
}

IPtr<IResultat> TServiceRelationEleveResponsable::SupprimerTableau(const TTableauNumeros& ATableauRelationsEleveResponsable,
                                                                   TypeOptionOperationTableau AOption)
{
    // The value true declares a deletion; every other array operation of this class declares a
    // modification.
    return Tableau(ATableauRelationsEleveResponsable, true, AOption, [&](uint32_t n) { Supprimer(n); });
}

} // namespace orv
