#pragma once
// For the tests and benches of the promotion list's columns: a scripted world whose mouse lies on
// the unfold zone when asked, whose part service renames in the base or refuses, whose class
// service refuses every creation, and which counts the refreshes and notes what it was asked.

#include "screens/listes/classes/MondeColonnesClasse.h"

#include "domain/ressources/Partition.h"
#include "screens/listes/colonnes/ColonnesRessourceEssai.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QStringList>

namespace orv::test {

class TMondeColonnesClasseEssai : public THoteEcranEssai<IMondeColonnesClasse>
{
public:
    explicit TMondeColonnesClasseEssai(TBaseXiOV& ABase) : FBase(ABase) { BaseOuverte = &ABase; }
    IMondeColonnesRessource& Colonnes() override { return Commun; }
    IEnveloppesColonnesRessource& Enveloppes() override { return Espion; }
    TDialoguesColonnesRessource Dialogues() override { return {}; }
    TCatalogueColonnes* Catalogue() override { return nullptr; }
    TypeColonneClasse ColonneTri() override { return TypeColonneClasse::ColClasseNom; }
    QString NomFamilleCourante() override { return {}; }
    TypeDomaine DomainePresence(uint32_t) override { return {}; }
    TypeDomaine DomaineIndisponibiliteTotale(uint32_t) override { return {}; }
    QString TexteSemainePresence(uint32_t, uint32_t) override { return {}; }
    bool CurseurSurBoutonDeploiement(const TOzMCustomAbstractList&, int32_t, int32_t, int32_t ALargeur) override
    {
        LargeurZone = ALargeur;
        return SurBouton;
    }
    bool ChoisirCursusDePromo(uint32_t APromotion, uint32_t) override
    {
        CursusDe = APromotion;
        return true;
    }
    TStatut RenommerPartition(uint32_t APartition, const QString& ANom) override
    {
        Renommages << ANom;
        if (RefuserRenommage)
            return TStatut::Echec(QStringLiteral("nom déjà pris"));
        TypePartition p = FBase.XiPartition()->Get(APartition);
        p.Nom = ANom;
        FBase.XiPartition()->ModifierCS(APartition, p);
        return TStatut::Succes();
    }
    // Refuses every creation with RaisonRefus.
    TStatutOu<uint32_t> CreerPromotion(const QString& ACode, const QString& ANom) override
    {
        Creations << ACode + QLatin1Char('/') + ANom;
        return TStatutOu<uint32_t>::Echec(RaisonRefus);
    }
    QString RaisonRefus = QStringLiteral("Refus du service d'essai");
    void MarquerPromotionExtraite(uint32_t) override {}

    TBaseXiOV& FBase;
    TMondeColonnesEssai Commun;
    TEnveloppesEspion Espion;
    bool SurBouton = false;
    bool RefuserRenommage = false;
    int32_t LargeurZone = 0;
    uint32_t CursusDe = 0;
    QStringList Renommages, Creations;
};

} // namespace orv::test
