/*
 * Tells where the external files of a base lie, for each kind of file. Initialiser derives one
 * root folder from the name of the base, then registers five kinds that share it, each with its
 * own subfolder setting. EnregistrerGenre stores them in a map by kind number, which GetInfosGenre
 * reads, so kinds are found only once registered.
 */
#include "domain/fichierexterne/ConfigurationFichierExterne.h"

#include "core/outils/Chaines.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/fichierexterne/Messages.h"

#include <QFileInfo>

namespace orv {

using namespace fichierexterne;


TInfosGenreFichierExterne* TConfigurationFichierExterne::GetInfosGenre(uint32_t AGenre)
{
    const auto it = FAssociationGenreInformations.find(AGenre);
    // The map keeps ownership, so callers must not delete the result, and must expect null for an
    // unregistered kind.
    return it == FAssociationGenreInformations.end() ? nullptr : it->second.get();
}

void TConfigurationFichierExterne::EnregistrerGenre(Possede<TInfosGenreFichierExterne> AInfos)
{
    // AInfos is dereferenced at once, so it must not be null.
    ConfigurerGenre(*AInfos);
    const uint32_t genre = AInfos->Genre;
    // Registering a kind again replaces its entry; do not keep a pointer from GetInfosGenre across
    // that.
    FAssociationGenreInformations[genre] = std::move(AInfos);
}

QString TConfigurationFichierExterneOV::RacineDeBase(const QString& ANomFichierBase)
{
    const QFileInfo info(ANomFichierBase);
    // Only the last extension goes: "/bases/Lycee.sud.ext" gives "/bases/Lycee.sud".
    return info.absolutePath() + QLatin1Char('/') + RognerBlancsEtControles(info.completeBaseName());
}

QString TConfigurationFichierExterneOV::NomDossierGenre(const QString& ACle, const QString& ANomParDefaut)
{
    const QString traduit = RognerBlancsEtControles(Txt_(ACle));
    // The translation serves as a single folder name, so one that is empty, "." or "..", or holds
    // a separator, a colon or a control character, gives way to the default name.
    bool simple = !traduit.isEmpty() && traduit != QLatin1String(".") && traduit != QLatin1String("..");
    for (QChar c : traduit)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20 ||
            c.unicode() == 0x7F)
            simple = false;
    return simple ? traduit : ANomParDefaut;
}

void TConfigurationFichierExterneOV::Initialiser(const QString& ANomFichierBase)
{
    // A base not named yet, or whose name is only its extension, has no folder of its own: its
    // root would be the folder the base lies in (or the process's current folder), which holds
    // the user's other files. Its kinds then have no root, and no path of theirs is accepted.
    const bool nommee = !RognerBlancsEtControles(QFileInfo(ANomFichierBase).completeBaseName()).isEmpty();
    FRepertoireRacineBase = nommee ? RacineDeBase(ANomFichierBase) : QString();
    // Kinds 1 to 3 take a translated name with a default, kind 4 a fixed one, and kind 5 an empty
    // subfolder.
    const struct
    {
        uint32_t Genre;
        QString SousRepertoire;
    } genres[] = {
        {1, NomDossierGenre(QStringLiteral("SupDocJointNomRepartoire"), NomDossierDocumentsJoints())},
        {2, NomDossierGenre(QStringLiteral("SupLettreTypeNomRepartoire"), NomDossierLettresTypes())},
        {3, NomDossierGenre(QStringLiteral("SupCourrierEnvoyeNomRepartoire"), NomDossierCourriersEnvoyes())},
        {4, QStringLiteral("FormatImp")},
        {5, QString()},
    };
    for (const auto& g : genres) {
        auto infos = FairePossede<TInfosGenreFichierExterne>();
        infos->Genre = g.Genre;
        infos->RepertoireRacinePrincipal = FRepertoireRacineBase;
        infos->SousRepertoireGenre = g.SousRepertoire;
        // Comes last because the call configures the record from its fields and takes it over;
        // infos must not be used afterwards.
        EnregistrerGenre(std::move(infos));
    }
}

IPtr<IConfigurationFichierExterne> TInstanciateurConfigurationFichierExterneOV::Instancier()
{
    // A new configuration is made on each call, over the base this object holds.
    return IPtr<IConfigurationFichierExterne>(CreerPartage<TConfigurationFichierExterneOV>(FBaseXi));
}

} // namespace orv
