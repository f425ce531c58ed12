#pragma once
// What the cursus and module services share over their two tables of the same layout (a label,
// a code and an owner): creation, the plain changes and the copy name of a duplication.
//
//   const QString nom = NomCopieElement(*FBaseXiOV->XiCursus(), cursus.Libelle, cursus.Code);

#include "domain/cursus/Cursus.h"
#include "domain/referentiel/NomCopie.h"
#include "services/base/DroitsParGenre.h"
#include "services/base/ServiceOV.h"

#include <QString>

#include <cstdint>

namespace orv {

// Copy names: at most 50 characters, at most 100 tries.
constexpr int32_t KTailleMaxNomCopieElement = 50;
constexpr int32_t KNombreMaxEssaisNomCopieElement = 100;

// The first copy name of the label that no article of the table holds with that code; the last
// candidate when the tries run out.
template <class T>
QString NomCopieElement(TXiTableElementCursus<T>& ATable, const QString& ALibelle, const QString& ACode)
{
    TNomCopie copie;
    copie.InitialiserNomCopie(ALibelle, QString(), QString(), KTailleMaxNomCopieElement,
                              KNombreMaxEssaisNomCopieElement, false);
    QString candidat;
    do {
        copie.NomCopieSuivant(candidat);
    } while (ATable.NumeroArticleDeLibelleEtCode(candidat, ACode) != 0 && !copie.NomCopieEssaisEpuises());
    return candidat;
}

// A new article of that label and code, owned by the connected user's copy.
template <class T>
uint32_t CreerElementCursus(const TServiceOV& AService, TXiTableElementCursus<T>& ATable, const QString& ALibelle,
                            const QString& ACode)
{
    VerifierDroit(AService.Droits(), &TypeDroitsFonctionnels::CreationDeCursus);
    T article;
    ATable.InitialiserArticle(article);
    article.Libelle = ALibelle;
    article.Code = ACode;
    return ATable.CreerCS(article);
}

// AChanger(T&): sets the field on the article read.
template <class T, class Changer>
void ModifierElementCursus(TServiceOV& AService, TXiTableElementCursus<T>& ATable, uint32_t ANumero, Changer&& AChanger)
{
    VerifierDroit(AService.Droits(), &TypeDroitsFonctionnels::ModificationDeCursus);
    AService.VerifierModifiable(&ATable, ANumero);
    T article = ATable.Get(ANumero);
    AChanger(article);
    ATable.ModifierCS(ANumero, article);
}

} // namespace orv
