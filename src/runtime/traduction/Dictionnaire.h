#pragma once
// The translation dictionary: every text the program shows is looked up here, by a text key
// (Txt_ and its companions) or by the identifier of a resource string and its module
// (TxtRessource_, behind LoadResString).
//
// It is filled from the translation base "CHAINES" of the current language module and from the
// resource-string maps "DRC" of the program's modules: a resource string whose name is a key of
// the translation base shows the translated text, any other keeps its built-in text.
//
// One process-wide instance, created at the first lookup and kept for the run; after the
// post-finalisation switch each lookup builds and frees a dictionary of its own.
//
// Threads: texts may be looked up from any thread (the dictionary's state has its own lock);
// loading and switching languages happen on the user-interface thread.

#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/NotifiableChangementDeLangue.h"
#include "runtime/traduction/TableTraductions.h"
#include "platform/rtl/StatutOu.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringView>

#include <memory>

namespace orv {

class TDictionnaire : public TObjetInterfacable, public virtual INotifiableChangementDeLangue
{
public:
    TDictionnaire();
    ~TDictionnaire() override;
    ORV_INTERFACES(TObjetInterfacable, INotifiableChangementDeLangue)

    static TDictionnaire* Acceder();
    static void Liberer();
    static void PasserEnModePostFinalisation();
    // Back to no dictionary and no post-finalisation (tests).
    static void Reinitialiser();

    QString AccederChaineUnicode(QStringView ACle) const;
    QString AccederChaineUnicode(int32_t AIdRessource, HMODULE AModule) const;

    bool ChangementDeLanguePossible(HMODULE AModule) override;
    void EffectuerChangementDeLangue(HMODULE AModule) override;

    void EffectuerChangementTraduction(const TProcModificationValeurs& AProc);

    const TTableTraductions& Traductions() const { return *FTraductions; }
    HMODULE Module() const { return FModule; }

    // Reading of the two sources, public for the language switch and for tests.
    // The entries (key, text) of a translation base, checked completely: failed, saying why, when
    // the bytes are not UTF-8, an entry lacks its end, an entity is malformed, or there is no
    // entry at all.
    static TStatutOu<QList<QPair<QString, QString>>> AnalyserChaines(const QByteArray& AOctets);
    // Success when the module holds a translation base that AnalyserChaines accepts.
    static TStatut VerifierModule(HMODULE AModule);
    // Fills the table from the module's translation base; a missing or damaged one adds nothing.
    static void ChargerChaines(HMODULE AModule, TTableTraductions& ATable);
    static void AssocierIdentifiantsDeRessources(TTableTraductions& ATable);
    static void AnalyserDRC(TTableTraductions& ATable, const QString& ATexte, HMODULE AModule);
    static QString ExtraireValeurDRC(const QString& ANom, const QString& ATexte, qsizetype& APosition);

    // Lookup under one lock round-trip: the common path of Txt_ and TxtRessource_.
    static QString Chercher(QStringView ACle);
    static QString Chercher(int32_t AIdRessource, HMODULE AModule);

private:
    Possede<TTableTraductions> FTraductions;
    Possede<TTableTraductions> FNouvellesTraductions;
    HMODULE FModule = 0;
    HMODULE FNouveauModule = 0;
};

// The text of a key in the current language; the empty string when the key is unknown.
QString Txt_(QStringView ACle);
// The text bound to a resource identifier of a module; the empty string when none is.
QString TxtRessource_(int32_t AIdRessource, HMODULE AModule);
// Txt_ with "&", "<" and ">" escaped for XML (double quotes kept).
QString TxtXml_(QStringView ACle);
// True when the program's resource strings are bound (the run-time library's string 65535).
bool ModuleDeRessourcesCharge();
// Hands every text of the existing dictionary to AProc, which may replace it; no lock.
void ModifierToutesLesTraductions(const TProcModificationValeurs& AProc);

// Start-up check registered by the unit: raises when the resource strings cannot be loaded.
void VerifierModuleDeRessources();

} // namespace orv
