#pragma once
// Subjects: every course names one. The blank subject (empty label and code) stands for a
// course without a real subject; once known, it can be neither modified nor deleted. A new
// subject is published, grey and owned by the connected user's copy.

#include "core/objet/IPtr.h"
#include "data/sql/Couleur.h"
#include "data/xi/XiClientServeurType.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"

#include <QString>

#include <vector>

namespace orv {

struct TypeMatiere
{
    uint32_t Ident = 0;
    QString CodeMatiere;
    QString Identifiant;
    QString Libelle;
    QString NomComplet;
    uint32_t CoeffCCCA = 0;
    uint32_t MaxHeuresJour = 0;
    uint32_t MaxHeuresHebdo = 0;
    TColor CouleurMatiere = 0;
    bool EstPublie = false;
    bool NonImprimable = false;
    uint32_t Proprietaire = 0;

    static const TTypeInfo* TypeInfo();
};

// The colour of a new subject (grey, 0x808080).
inline constexpr TColor CouleurMatiereParDefaut = 8421504;

extern template class TOperationsTypeesXi<TypeMatiere, TXiClientServeur_>;
extern template class TXiClientServeur<TypeMatiere>;
class TXiMatiere_Base : public TXiClientServeur<TypeMatiere>
{
public:
    ORV_TABLE_XI(TXiMatiere_Base, TXiClientServeur<TypeMatiere>)

    explicit TXiMatiere_Base(TXiCopieUtilisateur* ATableCopieUtilisateur) : FTableCopieUtilisateur(ATableCopieUtilisateur)
    {
    }

    // Proprietaire refers to the user copies, 0 allowed.
    void InitialiserReferencement() override;

    // The subject with that label and code (case ignored), 0 when none.
    uint32_t NumeroArticleDeLibelleEtCodeMatiere(const QString& ALibelle, const QString& ACodeMatiere);
    // The subjects of owner ANumero, in label and code order.
    std::vector<uint32_t> NumerosArticlesDeProprietaireNumero(uint32_t ANumero);

    TIndexComparaison<TypeMatiere>* FIndexParLibelleEtCodeMatiere =
        CreerIndex(true, {QStringLiteral("Libelle"), QStringLiteral("CodeMatiere")});
    TIndexComparaison<TypeMatiere>* FIndexParCodeMatiereEtLibelle =
        CreerIndex(false, {QStringLiteral("CodeMatiere"), QStringLiteral("Libelle")});
    TIndexComparaison<TypeMatiere>* FIndexParNomComplet =
        CreerIndex(false, {QStringLiteral("NomComplet"), QStringLiteral("Libelle"), QStringLiteral("CodeMatiere")});
    TIndexComparaison<TypeMatiere>* FIndexParIdentifiant = CreerIndex(false, {QStringLiteral("Identifiant")});
    TIndexComparaison<TypeMatiere>* FIndexParProprietaireEtLibelleEtCode = CreerIndex(
        false, {QStringLiteral("Proprietaire"), QStringLiteral("Libelle"), QStringLiteral("CodeMatiere")});
    TIndexComparaison<TypeMatiere>* FIndexParCouleurEtNom = CreerIndex(
        false, {QStringLiteral("CouleurMatiere"), QStringLiteral("Libelle"), QStringLiteral("CodeMatiere")});

protected:
    TXiCopieUtilisateur* FTableCopieUtilisateur;
};

class TXiMatiere : public TXiMatiere_Base
{
public:
    ORV_TABLE_XI(TXiMatiere, TXiMatiere_Base)

    TXiMatiere(IGestionUtilisateurConnecte* AInfosUtilisateurConnecte, TXiCopieUtilisateur* ATableCopieUtilisateur);

    // Published, grey, owned by the connected user's copy when a user is connected.
    void InitialiserArticle(TypeMatiere& AArticle) override;
    // False for the blank subject.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;
    // Empties the table and forgets the blank subject.
    void Vider() override;

    // The subject's EstPublie; false for a missing subject.
    bool EstPubliee(uint32_t ANumero) const;

    // The blank subject, set by the initial articles of the table; 0 while unknown.
    uint32_t FNumeroArticleVide = 0;

private:
    IPtr<IGestionUtilisateurConnecte> FInfosUtilisateurConnecte;
};

} // namespace orv
