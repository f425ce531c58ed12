/*
 * Writes a table of keys and texts as a real module file in a temporary folder, then loads it
 * through TChangementDeLangue, so the module's verification runs in tests too. The dictionary, the
 * language state and the process's modules are reset both when the fixture is built and when it
 * goes, so a test neither inherits nor leaves a language.
 */
#pragma once
// Test helper: loads a language module holding the given translations for the tests of a
// fixture, and puts the translation layer back to no module afterwards.
//
//   TTraductionsEssai t;
//   t.Charger({{"SupConstLundi", "lundi"}});   // Txt_(u"SupConstLundi") == "lundi"

#include "core/outils/EntitesSgml.h"
#include "runtime/traduction/ChangementDeLangue.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/HooksTraduction.h"
#include "runtime/traduction/LangueFichier.h"
#include "runtime/traduction/ModulesProcessus.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

namespace orv::test {

class TTraductionsEssai
{
public:
    TTraductionsEssai() { Reinitialiser(); }
    ~TTraductionsEssai() { Reinitialiser(); }
    TTraductionsEssai(const TTraductionsEssai&) = delete;
    TTraductionsEssai& operator=(const TTraductionsEssai&) = delete;

    // True when the module is loaded and its texts answer Txt_.
    bool Charger(const QHash<QString, QString>& ATraductions)
    {
        // The temporary folder could not be created, so there is nowhere to write the module.
        if (!FDossier.isValid())
            return false;
        QString chaines;
        // The key goes inside a quoted attribute and the text between tags, hence the different
        // escaping flag. QHash gives no fixed order, so the entries may be written in any order.
        for (auto it = ATraductions.cbegin(); it != ATraductions.cend(); ++it)
            chaines += QStringLiteral("<chaine cle=\"%1\">%2</chaine>")
                           .arg(EchapperCaracteresXML(it.key(), true), EchapperCaracteresXML(it.value(), false));
        const QString chemin = QDir(FDossier.path()).filePath(QStringLiteral("essai.lng"));
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(TLangueFichier::Ecrire({{QStringLiteral("CHAINES"), chaines.toUtf8()}}));
        // Closing flushes the buffered bytes; the loader opens the file by its path and must find
        // it whole.
        f.close();
        // Makes "Config.lng" be looked for in the temporary folder, where none is written: there
        // is no update address, so loading starts no transfer.
        TChangementDeLangue::DefinirDossierProgramme(FDossier.path());
        return TChangementDeLangue::ChargerModuleDeRessources(chemin);
    }

private:
    static void Reinitialiser()
    {
        TDictionnaire::Reinitialiser();
        TChangementDeLangue::Reinitialiser();
        TModulesProcessus::Reinitialiser();
        DefinirFichierDRCDeveloppement(QString());
    }

    // Destroyed after the destructor's body, so the modules are reset before the folder and its
    // file are removed.
    QTemporaryDir FDossier;
};

// The French names of the days, as the language module gives them.
inline QHash<QString, QString> TraductionsJours()
{
    // Keys ending in ".4" give the abbreviated names; "h" and "hhnn" map to themselves.
    return {{QStringLiteral("SupConstLundi"), QStringLiteral("lundi")},
            {QStringLiteral("SupConstMardi"), QStringLiteral("mardi")},
            {QStringLiteral("SupConstMercredi"), QStringLiteral("mercredi")},
            {QStringLiteral("SupConstJeudi"), QStringLiteral("jeudi")},
            {QStringLiteral("SupConstVendredi"), QStringLiteral("vendredi")},
            {QStringLiteral("SupConstSamedi"), QStringLiteral("samedi")},
            {QStringLiteral("SupConstDimanche"), QStringLiteral("dimanche")},
            {QStringLiteral("SupConstLun.4"), QStringLiteral("lun.")},
            {QStringLiteral("SupConstMar.4"), QStringLiteral("mar.")},
            {QStringLiteral("SupConstMer.4"), QStringLiteral("mer.")},
            {QStringLiteral("SupConstJeu.4"), QStringLiteral("jeu.")},
            {QStringLiteral("SupConstVen.4"), QStringLiteral("ven.")},
            {QStringLiteral("SupConstSam.4"), QStringLiteral("sam.")},
            {QStringLiteral("SupConstDim.4"), QStringLiteral("dim.")},
            {QStringLiteral("h"), QStringLiteral("h")},
            {QStringLiteral("hhnn"), QStringLiteral("hhnn")}};
}

} // namespace orv::test
