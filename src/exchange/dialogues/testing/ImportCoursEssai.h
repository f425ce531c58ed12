#pragma once
// For the import dialog's tests: the small test base with the course kind the only one
// registered, the dialog's world over it with a temporary folder as the base's, the program's
// message box recorded, and the text files a test imports written into that folder.
// Everything process-wide is put back when the test ends.

#include "controls/socle/MessageOzm.h"
#include "exchange/dialogues/testing/MondeImportEssai.h"
#include "exchange/genres/cours/Module.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "exchange/vues/ViewImportExportTable.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace orv::test {

class TImportCoursEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_exchange_genres_cours();
        // The registry of kinds is the process's: only the course kind, whatever ran before.
        OublierTypesOV();
        EnregistrerTypesCours();
        Monde.ContexteTypes.Base = B.Base;
        Monde.BaseOuverte = B.Base;
        Monde.Dossier = Dossier.path();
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

    // The text written (UTF-8) into the folder under that name; its full path.
    QString Fichier(const QString& ANom, const QByteArray& ATexte) const
    {
        const QString chemin = Dossier.filePath(ANom);
        QFile f(chemin);
        if (f.open(QIODevice::WriteOnly))
            f.write(ATexte);
        return chemin;
    }
    // The position in the view table of the field whose path ends with that name, -1 when none.
    static int32_t PositionChamp(const TViewImportExportTable& ATable, const QString& ANom)
    {
        for (int32_t i = 0; i < ATable.GetNombreChamps(); ++i) {
            const QString chemin = ATable.GetNomChampParPosition(i);
            if (chemin == ANom || chemin.endsWith(u'~' + ANom))
                return i;
        }
        return -1;
    }

    TBaseImportOVEssai B;
    TMondeImportEssai Monde;
    QTemporaryDir Dossier;
    // The texts of the program's message boxes.
    QStringList Boites;

private:
    TOzmMessage FHookPrecedent;
};

} // namespace orv::test
