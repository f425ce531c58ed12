// The value-input frame of the developer options: which control each kind shows, what it shows
// of the value, that the value reads back unchanged, and the texts it refuses (each one told).

#include "selftest/options/FrameSaisieDiverse.h"

#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/saisie/SXbsSkinNumericEdit.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

#include <cstring>
#include <functional>

using namespace orv;

namespace {

using TS = TypeSaisieDiverse;

TEST(FrameSaisieDiverse, ChaqueGenreMontreSonControleEtRelitSaValeur)
{
    int32_t entier = -42;
    int32_t rang = 2;
    uint32_t cardinal = 4294967295u;
    int64_t grand = 99999999999;
    long double pi = 3.14159265358979323846L;
    QString texte = QStringLiteral("Yep");
    TypeByteSet membres = TypeByteSet::De({1, 2, 3, 8, 9});
    TypeByteSet nommes = TypeByteSet::De({0, 3});
    TDateTime date = EncodeDate(2001, 11, 5);
    const QStringList noms{QStringLiteral("Un"), QStringLiteral("Deux"), QStringLiteral("Trois"), QStringLiteral("Quatre")};
    struct Cas
    {
        const char* Nom;
        TS Type;
        void* Valeur;
        QStringList Noms;
        const char* Controle;
        QString Montre;
        // The value read back equals the one shown.
        std::function<bool(const void*)> Egal;
    };
    const Cas cas[] = {
        {"entier", TS::Entier, &entier, {}, "EditNumerique", QStringLiteral("-42"),
         [&](const void* v) { return *static_cast<const int32_t*>(v) == entier; }},
        {"entier nommé", TS::Entier, &rang, noms, "ComboSaisie", QStringLiteral("Trois"),
         [&](const void* v) { return *static_cast<const int32_t*>(v) == rang; }},
        {"cardinal", TS::Cardinal, &cardinal, {}, "EditNumerique", QStringLiteral("4294967295"),
         [&](const void* v) { return *static_cast<const uint32_t*>(v) == cardinal; }},
        {"Int64", TS::Int64, &grand, {}, "EditChaine", QStringLiteral("99999999999"),
         [&](const void* v) { return *static_cast<const int64_t*>(v) == grand; }},
        {"Extended", TS::Extended, &pi, {}, "EditNumerique", QString(),
         [&](const void* v) { return *static_cast<const long double*>(v) == pi; }},
        {"chaîne", TS::Chaine, &texte, {}, "EditChaine", QStringLiteral("Yep"),
         [&](const void* v) { return *static_cast<const QString*>(v) == texte; }},
        {"ensemble sans noms", TS::Ensemble, &membres, {}, "EditChaine", QStringLiteral("[1..3,8..9]"),
         [&](const void* v) { return *static_cast<const TypeByteSet*>(v) == membres; }},
        {"ensemble nommé", TS::Ensemble, &nommes, noms, "CaseMembre0", QString(),
         [&](const void* v) { return *static_cast<const TypeByteSet*>(v) == nommes; }},
        {"date", TS::Date, &date, {}, "EditDate", QStringLiteral("05/11/2001"),
         [&](const void* v) { return static_cast<const TDateTime*>(v)->Valeur() == date.Valeur(); }},
    };
    test::TEnregistreurMessages messages;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TFrameDeSaisieDiverse frame;
        frame.Preparer(c.Type, c.Valeur, 32, c.Noms);
        ASSERT_NE(frame.ControleSaisie(), nullptr);
        EXPECT_EQ(frame.ControleSaisie()->objectName(), QString::fromUtf8(c.Controle));
        // The control at (10, 10), 80 % of the frame's width less 10.
        EXPECT_EQ(frame.ControleSaisie()->pos(), QPoint(10, 10));
        EXPECT_EQ(frame.ControleSaisie()->width(), 246);
        if (!c.Montre.isEmpty()) {
            QString montre;
            if (auto* combo = qobject_cast<QComboBox*>(frame.ControleSaisie()))
                montre = combo->currentText();
            else if (auto* edit = qobject_cast<QLineEdit*>(frame.ControleSaisie()))
                montre = edit->text();
            EXPECT_EQ(montre, c.Montre);
        }
        alignas(16) unsigned char lu[sizeof(QString) > 32 ? sizeof(QString) : 32] = {};
        void* cible = lu;
        QString chaine;
        TypeByteSet ensemble;
        TDateTime jour;
        long double reel = 0;
        if (c.Type == TS::Chaine)
            cible = &chaine;
        else if (c.Type == TS::Ensemble)
            cible = &ensemble;
        else if (c.Type == TS::Date)
            cible = &jour;
        else if (c.Type == TS::Extended)
            cible = &reel;
        ASSERT_TRUE(frame.LireValeur(cible));
        EXPECT_TRUE(c.Egal(cible));
    }
    EXPECT_TRUE(messages.Messages.isEmpty());

    // A named set: one box per name, the members of the set ticked.
    TFrameDeSaisieDiverse frame;
    frame.Preparer(TS::Ensemble, &nommes, 32, noms);
    ASSERT_EQ(frame.CasesEnsemble().size(), 4u);
    EXPECT_TRUE(frame.CasesEnsemble()[0]->Checked());
    EXPECT_FALSE(frame.CasesEnsemble()[1]->Checked());
    EXPECT_TRUE(frame.CasesEnsemble()[3]->Checked());
    EXPECT_EQ(frame.CasesEnsemble()[1]->y() - frame.CasesEnsemble()[0]->y(), 20);
    frame.show();
    test::CocherCase(*frame.CasesEnsemble()[1], true);
    TypeByteSet lu;
    ASSERT_TRUE(frame.LireValeur(&lu));
    EXPECT_EQ(lu, TypeByteSet::De({0, 1, 3}));

    // Prepared again for another set: the former boxes go, the new ones come.
    frame.Preparer(TS::Ensemble, &lu, 32, {QStringLiteral("A"), QStringLiteral("B")});
    ASSERT_EQ(frame.CasesEnsemble().size(), 2u);
    EXPECT_EQ(frame.findChildren<QWidget*>(QRegularExpression(QStringLiteral("^CaseMembre"))).size(), 2);
    EXPECT_TRUE(frame.CasesEnsemble()[0]->Checked() && frame.CasesEnsemble()[1]->Checked());
}

TEST(FrameSaisieDiverse, UnTexteQuiNeSeLitPasEstRefuseEtDit)
{
    struct Cas
    {
        const char* Nom;
        TS Type;
        const char* Texte;
    };
    const Cas cas[] = {
        {"Int64 pas un nombre", TS::Int64, "12a"},
        {"entier trop grand", TS::Entier, "3000000000"},
        {"cardinal négatif", TS::Cardinal, "-1"},
        {"Extended pas un nombre", TS::Extended, "trois"},
        {"ensemble mal formé", TS::Ensemble, "[1..x"},
        {"ensemble hors limites", TS::Ensemble, "[300]"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TEnregistreurMessages messages;
        alignas(16) unsigned char valeur[32] = {};
        TypeByteSet ensemble;
        void* v = c.Type == TS::Ensemble ? static_cast<void*>(&ensemble) : static_cast<void*>(valeur);
        TFrameDeSaisieDiverse frame;
        frame.Preparer(c.Type, v, 32, {});
        auto* edit = qobject_cast<QLineEdit*>(frame.ControleSaisie());
        ASSERT_NE(edit, nullptr);
        frame.show();
        // The numeric edit takes no letter from the keyboard: its unreadable text is given as
        // one that got in otherwise; the other fields are typed into.
        if (edit->objectName() == QStringLiteral("EditNumerique")) {
            edit->setText(QString::fromUtf8(c.Texte));
        } else {
            test::TaperDansLaZone(*edit, QString::fromUtf8(c.Texte));
        }
        unsigned char avant[32];
        std::memcpy(avant, v, sizeof(avant));
        EXPECT_FALSE(frame.LireValeur(v));
        EXPECT_EQ(std::memcmp(avant, v, sizeof(avant)), 0) << "a refused text leaves the value";
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_TRUE(messages.Messages.front().Message.contains(QString::fromUtf8(c.Texte)));
    }

    // A combo without choice, a date not complete.
    test::TEnregistreurMessages messages;
    int32_t rang = 9;
    TFrameDeSaisieDiverse combo;
    combo.Preparer(TS::Entier, &rang, 4, {QStringLiteral("Un")});
    EXPECT_FALSE(combo.LireValeur(&rang));
    TDateTime date;
    TFrameDeSaisieDiverse jour;
    jour.Preparer(TS::Date, &date, 8, {});
    EXPECT_FALSE(jour.LireValeur(&date));
    EXPECT_EQ(messages.Messages.size(), 2);
}

} // namespace
