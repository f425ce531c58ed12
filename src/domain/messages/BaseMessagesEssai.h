#pragma once
// Test base of the message tables: external files, letter, SMS and mail templates, sent letters,
// and small stand-ins for the tables of the persons letters go to (teachers, students, parents),
// associated with the kinds of TypeGenreIndividuMessage as the application's base does.

#include "data/basexi/BaseXi.h"
#include "data/xi/PersistanceBidonPourIdentsAuto.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/MailType.h"
#include "domain/messages/SMSType.h"
#include "values/types/DescripteurType.h"

namespace orv::test {

// A person of one of the three kinds: only what a reference needs.
struct TypePersonneMessageEssai
{
    uint32_t Ident = 0;
    QString Nom;

    static const TTypeInfo* TypeInfo()
    {
        static const TTypeInfo ti =
            ORV_RECORD(TypePersonneMessageEssai, 8, ORV_CHAMP(TypePersonneMessageEssai, Ident, TypeInfoCardinal()),
                       ORV_CHAMP(TypePersonneMessageEssai, Nom, TypeInfoString()));
        return &ti;
    }
};

class TXiEnseignantsMessageEssai : public TXiClientServeur<TypePersonneMessageEssai>
{
public:
    ORV_TABLE_XI(TXiEnseignantsMessageEssai, TXiClientServeur<TypePersonneMessageEssai>)
};
class TXiEtudiantsMessageEssai : public TXiClientServeur<TypePersonneMessageEssai>
{
public:
    ORV_TABLE_XI(TXiEtudiantsMessageEssai, TXiClientServeur<TypePersonneMessageEssai>)
};
class TXiParentsMessageEssai : public TXiClientServeur<TypePersonneMessageEssai>
{
public:
    ORV_TABLE_XI(TXiParentsMessageEssai, TXiClientServeur<TypePersonneMessageEssai>)
};

class TBaseMessagesEssai : public TBaseXi
{
public:
    using TBaseXi::TBaseXi;

    TXiEnseignantsMessageEssai* Enseignants = nullptr;
    TXiEtudiantsMessageEssai* Etudiants = nullptr;
    TXiParentsMessageEssai* Parents = nullptr;
    TXiFichierExterne* Fichiers = nullptr;
    TXiLettreTypeOV* LettresTypes = nullptr;
    TXiSMSType* SMSTypes = nullptr;
    TXiMailTypeOV* MailTypes = nullptr;
    TXiLettreEnvoyeeOV* LettresEnvoyees = nullptr;

    uint32_t Personne(TXiClientServeur<TypePersonneMessageEssai>* ATable, const char* ANom)
    {
        TypePersonneMessageEssai p{0, QString::fromUtf8(ANom)};
        return ATable->CreerCS(p);
    }
    // A row of the external files (no file on disk).
    uint32_t Fichier(uint32_t AGenre, const char* ANom)
    {
        TypeFichierExterne f{0, AGenre, QString::fromUtf8(ANom), 1, QStringLiteral("0CC175B9C0F1B6A831C399E269772661")};
        return Fichiers->CreerCS(f);
    }

protected:
    void InstancierTables() override
    {
        Enseignants = AjouterTable(std::make_unique<TXiEnseignantsMessageEssai>());
        Etudiants = AjouterTable(std::make_unique<TXiEtudiantsMessageEssai>());
        Parents = AjouterTable(std::make_unique<TXiParentsMessageEssai>());
        Fichiers = AjouterTable(std::make_unique<TXiFichierExterne>());
        LettresTypes = AjouterTable(std::make_unique<TXiLettreTypeOV>(Fichiers));
        SMSTypes = AjouterTable(std::make_unique<TXiSMSType>());
        MailTypes = AjouterTable(std::make_unique<TXiMailTypeOV>());
        LettresEnvoyees = AjouterTable(std::make_unique<TXiLettreEnvoyeeOV>(Fichiers, LettresTypes));
        for (int32_t i = 0; i < NombreTables(); ++i)
            Table(i)->SetPersistance(CreerPartage<TPersistanceBidonPourIdentsAuto>(Table(i)));
    }
    void InstancierInfoParGenre() override
    {
        InfoParGenre()->Declarer(TypeInfoGenreIndividuMessage(), 0, Enseignants);
        InfoParGenre()->Declarer(TypeInfoGenreIndividuMessage(), 1, Etudiants);
        InfoParGenre()->Declarer(TypeInfoGenreIndividuMessage(), 2, Parents);
    }
};

} // namespace orv::test
