#pragma once
// For the export dialog's tests: a small base with three placed courses (a teacher and a room
// each), the course kind the only one registered, the dialog's world whose runs are handed those
// courses over every week, and the program's message box recorded. Everything process-wide is
// put back when the test ends.

#include "business/testing/BaseEssaiRelations.h"
#include "controls/socle/MessageOzm.h"
#include "domain/cours/Cours.h"
#include "exchange/dialogues/testing/MondeExportEssai.h"
#include "exchange/genres/cours/ExportCours.h"
#include "exchange/genres/cours/Module.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "values/temps/Domaine.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace orv::test {

class TExportCoursEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_exchange_genres_cours();
        // The registry of kinds is the process's: only the course kind, whatever ran before.
        OublierTypesOV();
        EnregistrerTypesCours();
        Monde.ContexteTypes.Base = B.Base;
        Monde.Dossier = Dossier.path();
        const TypeDomaine semaines = TRemplissageBaseEssai::Semaines(1, 3);
        const uint32_t durand = B.Vide.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
        const uint32_t salle = B.Vide.Salle(QStringLiteral("101"));
        for (uint32_t place : {0u, 2u, 4u}) {
            const uint32_t c = B.Vide.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, place, 2, semaines);
            B.Vide.RelationCours(c, durand, semaines);
            B.Vide.RelationCours(c, salle, semaines);
            Cours.push_back(c);
        }
        Monde.AuLancement = [this](TExport& AExport, TOptionsFormatExportOV& AOptions) {
            if (auto* cours = dynamic_cast<TExportCours*>(&AExport))
                cours->SetCoursExtraits(Cours);
            if (AOptions.Domaine().EstVide())
                AOptions.SetDomaine(DomainePlein);
        };
        FHookPrecedent = HookOzmMessage();
        HookOzmMessage() = [this](bool, const QString& AMessage, const QString&, TOzMMsgDlgType, TOzMMsgDlgButtons,
                                  QWidget*, const TOzmFinMessage&, int32_t, bool, bool) {
            Boites << AMessage;
            return mrOk;
        };
    }
    void TearDown() override
    {
        HookOzmMessage() = FHookPrecedent;
        OublierTypesOV();
    }

    TBaseImportOVEssai B;
    TMondeExportEssai Monde;
    QTemporaryDir Dossier;
    std::vector<uint32_t> Cours;
    // The texts of the program's message boxes.
    QStringList Boites;

private:
    TOzmMessage FHookPrecedent;
};

} // namespace orv::test
