/*
 * Matches the rows of a base's external files with the files on disk: it finds rows by kind and
 * path, turns a stored path into a physical one, and compares size and MD5 when a file is read.
 * Folder information comes through Infos from a configuration that the instantiator makes on first
 * need, so an unknown kind or a table without configuration gives empty answers or a failed
 * status. CheminPhysique resolves the path for CheminComplet, GetStream and FichierSynchroneBase,
 * while RacineGenreConfinee gives the folder scanned for obsolete rows. Call
 * SetInstanciateurConfiguration, then ResetConfiguration, before asking for paths.
 */
#include "domain/fichierexterne/FichierExterne.h"

#include "core/fichiers/SXPath.h"
#include "core/serialisation/FluxSerialisable.h"
#include "core/serialisation/TypeInfo.h"
#include "domain/fichierexterne/CheminsFichierExterne.h"
#include "domain/fichierexterne/Messages.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Possede.h"
#include "values/types/DescripteurType.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>
#include <utility>

namespace orv {

using namespace fichierexterne;

namespace {

// GetAssociationGenreInformations returns a reference, so the empty map needs a lifetime longer
// than the call; the static gives it one.
const TAssociationGenreInformations& AssociationVide()
{
    static const TAssociationGenreInformations vide;
    return vide;
}

// Goes through Qt's file name encoding so that std::filesystem sees the same bytes as QFile would;
// DepuisCheminSysteme is the inverse.
std::filesystem::path EnCheminSysteme(const QString& AChemin)
{
    return std::filesystem::path(QFile::encodeName(AChemin).toStdString());
}

QString DepuisCheminSysteme(const std::filesystem::path& AChemin)
{
    return QFile::decodeName(QByteArray::fromStdString(AChemin.native()));
}

// Walks a folder and its sub-folders without following links, giving each regular file.
template <class F>
void ParcourirFichiersReguliers(const QString& ADossier, F AFaire)
{
    std::error_code e;
    const std::filesystem::path dossier = EnCheminSysteme(ADossier);
    // Uses symlink_status, not status, so a starting folder that is itself a link is not walked. A
    // missing folder also ends here, and the caller simply gets no file.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(dossier, e)))
        return;
    std::filesystem::recursive_directory_iterator it(
        dossier, std::filesystem::directory_options::skip_permission_denied, e);
    // An error in increment ends the walk with what was found so far, without raising. Folders
    // closed to the process are skipped by the option above and do not count as errors.
    for (; !e && it != std::filesystem::recursive_directory_iterator(); it.increment(e)) {
        std::error_code e2;
        // Asks about the entry itself, not its target: a link to a regular file is therefore left
        // out. The separate error code keeps a failure on one entry from stopping the loop.
        if (std::filesystem::is_regular_file(it->symlink_status(e2)))
            AFaire(DepuisCheminSysteme(it->path()));
    }
}

} // namespace

const TTypeInfo* TypeFichierExterne::TypeInfo()
{
    // Built on the first call and kept, so the pointer returned stays valid and is the same on
    // each call.
    static const TTypeInfo ti =
        ORV_RECORD(TypeFichierExterne, 24, ORV_CHAMP(TypeFichierExterne, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeFichierExterne, Genre, TypeInfoCardinal()),
                   ORV_CHAMP(TypeFichierExterne, CheminRelatif, TypeInfoString()),
                   ORV_CHAMP(TypeFichierExterne, Taille, TypeInfoInt64()),
                   ORV_CHAMP(TypeFichierExterne, Checksum, TypeInfoString()));
    return &ti;
}

// The 16 digest bytes become 32 characters. Empty content still has a digest, so an empty checksum
// in a row means that none was given, not that the file is empty.
QString CheckSumFichierExterne(const QByteArray& AOctets)
{
    return QString::fromLatin1(QCryptographicHash::hash(AOctets, QCryptographicHash::Md5).toHex().toUpper());
}

// Only the two key fields of the mask are filled in. The index ignores case, so "absence.rtf"
// finds the row "Absence.rtf"; 0 means no such row.
uint32_t TXiFichierExterne_Base::NumeroArticleDeGenreEtCheminRelatif(uint32_t AGenre, const QString& ACheminRelatif)
{
    TypeFichierExterne masque;
    masque.Genre = AGenre;
    masque.CheminRelatif = ACheminRelatif;
    return FIndexParGenreEtCheminRelatif->TrouverNumero(masque);
}

bool TXiFichierExterne::FichierExisteDejaEnBase(uint32_t AGenre, const QString& ACheminRelatif)
{
    return NumeroArticleDeGenreEtCheminRelatif(AGenre, ACheminRelatif) != 0;
}

// Starts at the key's position in the index and accepts only a path equal letter for letter. With
// a row "Absence.rtf", asking for "absence.rtf" passes the key comparison but not the exact one,
// and the answer is false with ANumero at 0.
bool TXiFichierExterne::FichierExisteDejaEnBase(uint32_t AGenre, const QString& ACheminRelatif, uint32_t& ANumero)
{
    ANumero = 0;
    TypeFichierExterne masque;
    masque.Genre = AGenre;
    masque.CheminRelatif = ACheminRelatif;
    for (TypeIter<TypeFichierExterne> it = FIndexParGenreEtCheminRelatif->InitSearch(masque); it.Avancer();) {
        const TypeFichierExterne& f = it.FArticle->Contenu;
        // Past the key (kind, path as the index compares it): no exact match further on.
        if (f.Genre != AGenre || CompareTextFr(f.CheminRelatif, ACheminRelatif) != 0)
            break;
        if (f.CheminRelatif == ACheminRelatif) {
            ANumero = it.FArticle->FNumero;
            break;
        }
    }
    return ANumero != 0;
}

QString TXiFichierExterne::NomFichier(uint32_t ANumero) const
{
    TypeFichierExterne f;
    if (!TryGet(ANumero, f))
        return QString();
    // The stored "\" must become a system separator first, or QFileInfo could take the whole path
    // for the name: "1207\b.pdf" gives "b.pdf".
    return QFileInfo(CheminRelatifEnSysteme(f.CheminRelatif)).fileName();
}

uint32_t TXiFichierExterne::Rang(uint32_t ANumero)
{
    return FIndexParGenreEtCheminRelatif->RangDuNumero(ANumero);
}

bool TXiFichierExterne::LeFichierPhysiqueExterneAEteModifie(uint32_t ANumero, const TypeFichierExterne& ANouveau) const
{
    TypeFichierExterne f;
    if (!TryGet(ANumero, f))
        return true;
    // Both values have to be equal for the file to count as unchanged. The last line then demands
    // usable new values: size 4 with a checksum is a change, while size 0 or an empty checksum is
    // not reported as one.
    if (f.Taille == ANouveau.Taille && f.Checksum == ANouveau.Checksum)
        return false;
    return ANouveau.Taille > 0 && !ANouveau.Checksum.isEmpty();
}

bool TXiFichierExterne::LeFichierPhysiqueExterneAEteRenomme(uint32_t ANumero, const TypeFichierExterne& ANouveau) const
{
    TypeFichierExterne f;
    return TryGet(ANumero, f) && !SameText(f.CheminRelatif, ANouveau.CheminRelatif);
}

int64_t TXiFichierExterne::TailleFichier(uint32_t ANumero) const
{
    TypeFichierExterne f;
    return TryGet(ANumero, f) ? f.Taille : 0;
}

// Unlike TailleFichier, this looks at the disk. A result of 0 can mean an empty file, a missing
// one, a missing row or a refused path.
int64_t TXiFichierExterne::TailleFichierSurDisque(uint32_t ANumero)
{
    const QString chemin = CheminComplet(ANumero);
    if (chemin.isEmpty())
        return 0;
    const QFileInfo info(chemin);
    return info.isFile() ? info.size() : 0;
}

std::vector<uint32_t> TXiFichierExterne::GetListeFichiersExternesDuGenre(uint32_t AGenre)
{
    TypeFichierExterne masque;
    masque.Genre = AGenre;
    // The 1 limits the comparison to the first key field, the kind, so the mask's empty path does
    // not restrict the result.
    return FIndexParGenreEtCheminRelatif->TrouverNumeros(masque, 1);
}

// Null has two causes, no configuration or an unregistered kind, and the callers treat both alike.
// The object belongs to the configuration's map, so do not keep the pointer across
// ResetConfiguration.
TInfosGenreFichierExterne* TXiFichierExterne::Infos(uint32_t AGenre)
{
    IConfigurationFichierExterne* c = GetConfiguration();
    return c ? c->GetInfosGenre(AGenre) : nullptr;
}

QString TXiFichierExterne::GetRepertoireRacinePourGenre(uint32_t AGenre)
{
    const TInfosGenreFichierExterne* i = Infos(AGenre);
    return i ? i->RepertoireRacine() : QString();
}

QString TXiFichierExterne::GetSousRepertoireGenrePourGenre(uint32_t AGenre)
{
    const TInfosGenreFichierExterne* i = Infos(AGenre);
    return i ? i->SousRepertoireGenre : QString();
}

QString TXiFichierExterne::GetSousRepertoireOriginauxPourGenre(uint32_t AGenre)
{
    const TInfosGenreFichierExterne* i = Infos(AGenre);
    return i ? i->SousRepertoireOriginaux : QString();
}

QString TXiFichierExterne::GetRepertoireRacinePrincipalPourGenre(uint32_t AGenre)
{
    const TInfosGenreFichierExterne* i = Infos(AGenre);
    return i ? i->RepertoireRacinePrincipal : QString();
}

// The originals lie directly under the main root, not under the kind's own sub-folder. Without an
// originals sub-folder the main root itself is the answer.
QString TXiFichierExterne::GetRepertoireRacineOriginauxPourGenre(uint32_t AGenre)
{
    const TInfosGenreFichierExterne* i = Infos(AGenre);
    if (!i)
        return QString();
    return i->SousRepertoireOriginaux.isEmpty() ? i->RepertoireRacinePrincipal
                                                : TPath::Make(i->RepertoireRacinePrincipal, i->SousRepertoireOriginaux);
}

// Turns a kind and a stored path into a path for the file system, in three steps that can each
// fail with a message. For kind 1 under "/bases/Lycée", "1207\b.pdf" becomes "Documents
// joints/1207/b.pdf" and then "/bases/Lycée/Documents joints/1207/b.pdf".
TStatutOu<QString> TXiFichierExterne::CheminPhysique(uint32_t AGenre, const QString& ACheminRelatif)
{
    const TInfosGenreFichierExterne* i = Infos(AGenre);
    if (!i)
        return TStatut::Echec(MsgRacineInconnue().arg(AGenre));
    TStatutOu<QString> normalise = NormaliserCheminRelatif(ACheminRelatif);
    if (!normalise)
        return normalise;
    // Moves the text out of the status, so normalise must not be read after this line.
    const QString relatif = std::move(normalise).Valeur();
    // The kind's sub-folder is checked with the path: it must not be a link either.
    const QString sousDossier = CheminRelatifEnSysteme(i->SousRepertoireGenre);
    return JoindreSousRacine(i->RepertoireRacinePrincipal,
                             sousDossier.isEmpty() ? relatif : sousDossier + QLatin1Char('/') + relatif);
}

QString TXiFichierExterne::RacineGenreConfinee(uint32_t AGenre)
{
    const TInfosGenreFichierExterne* i = Infos(AGenre);
    if (!i || i->RepertoireRacinePrincipal.isEmpty())
        return QString();
    // A kind such as 5 has no sub-folder: its folder is the main root, and there is nothing to
    // join.
    if (i->SousRepertoireGenre.isEmpty())
        return RacineNormalisee(i->RepertoireRacinePrincipal);
    // A refused sub-folder is no folder to walk: empty, as documented.
    return JoindreSousRacine(i->RepertoireRacinePrincipal, i->SousRepertoireGenre).ValeurOu(QString());
}

// The reason for a refusal is lost here; GetStream calls CheminPhysique itself to keep it for its
// message.
QString TXiFichierExterne::CheminComplet(uint32_t ANumero)
{
    TypeFichierExterne f;
    if (!TryGet(ANumero, f))
        return QString();
    // A refused path is no file: empty, as documented.
    return CheminPhysique(f.Genre, f.CheminRelatif).ValeurOu(QString());
}

// Gives the path in stored form, with "\" and without the checks of CheminPhysique. Open files
// through CheminComplet instead.
QString TXiFichierExterne::CheminRelatif(uint32_t ANumero, bool AAvecRepertoireGenre)
{
    TypeFichierExterne f;
    if (!TryGet(ANumero, f))
        return QString();
    if (!AAvecRepertoireGenre)
        return f.CheminRelatif;
    const QString sousDossier = GetSousRepertoireGenrePourGenre(f.Genre);
    return sousDossier.isEmpty() ? f.CheminRelatif : sousDossier + QLatin1Char('\\') + f.CheminRelatif;
}

QString TXiFichierExterne::MakeCheminRelatif(const QString& ACheminComplet, const QString& ARepertoireRacine)
{
    return CheminRelatifSousRacine(ACheminComplet, ARepertoireRacine);
}

// Walks the kind's folder once and compares sets, rather than testing the disk row by row. Rows
// and files are brought to the same stored form first, and the sets compare exactly: a row "c.pdf"
// is obsolete when the disk holds only "C.PDF".
std::set<uint32_t> TXiFichierExterne::GetListeFichiersExternesObsoletesDuGenre(uint32_t AGenre)
{
    std::set<uint32_t> obsoletes;
    const std::vector<uint32_t> numeros = GetListeFichiersExternesDuGenre(AGenre);
    if (numeros.empty())
        return obsoletes;
    // A refused path names no file on the disk: it counts as missing, whatever the reason.
    const auto normalise = [this](uint32_t ANumeroFichier) {
        return CheminRelatifEnDonnee(NormaliserCheminRelatif(Get(ANumeroFichier).CheminRelatif).ValeurOu(QString()));
    };
    std::set<QString> chemins;
    for (uint32_t n : numeros)
        chemins.insert(normalise(n));
    std::set<QString> presents;
    // When no folder can be walked, presents stays empty and every row of the kind is returned as
    // obsolete.
    const QString racineGenre = RacineGenreConfinee(AGenre);
    if (!racineGenre.isEmpty())
        GetListeFichiersPhysiquesExistantsEnBase(chemins, racineGenre, presents);
    for (uint32_t n : numeros) {
        const QString chemin = normalise(n);
        // A refused path is normalised to the empty string, which is tested on its own because it
        // names no file.
        if (chemin.isEmpty() || presents.count(chemin) == 0)
            obsoletes.insert(n);
    }
    return obsoletes;
}

void TXiFichierExterne::GetListeFichiersPhysiquesExistantsEnBase(const std::set<QString>& AChemins,
                                                                  const QString& ARepertoireRacine,
                                                                  std::set<QString>& AResultat,
                                                                  const QString& ARepertoireRecherche)
{
    // The search folder only narrows the walk. Paths are still taken relative to the root, so
    // searching "/1" under the root yields "1\a.pdf", not "a.pdf", and can match the set.
    const QString dossier = ARepertoireRecherche.isEmpty() ? ARepertoireRacine : ARepertoireRecherche;
    ParcourirFichiersReguliers(dossier, [&](const QString& AFichier) {
        const QString relatif = MakeCheminRelatif(AFichier, ARepertoireRacine);
        if (!relatif.isEmpty() && AChemins.count(relatif) != 0)
            AResultat.insert(relatif);
    });
}

bool TXiFichierExterne::EstUnFichierExterneASynchroniser(uint32_t ANumero)
{
    TypeFichierExterne f;
    if (!TryGet(ANumero, f))
        return false;
    const TInfosGenreFichierExterne* i = Infos(f.Genre);
    return i && i->Options.Contient(TypeOptionGenreFichierExterne::OGFEX_ASynchroniser);
}

bool TXiFichierExterne::ExisteFichiersExternesASynchroniser()
{
    return !GetListeGenreFichiersExternes(TypeOptionGenreFichierExterne::OGFEX_ASynchroniser).empty();
}

// The map is ordered by kind number, which is what makes the result ascending.
std::vector<uint32_t> TXiFichierExterne::GetListeGenreFichiersExternes(TypeOptionGenreFichierExterne AOption)
{
    std::vector<uint32_t> genres;
    for (const auto& [genre, infos] : GetAssociationGenreInformations())
        if (infos->Options.Contient(AOption))
            genres.push_back(genre);
    return genres;
}

bool TXiFichierExterne::LireFichier(const QString& AChemin, QByteArray& AOctets)
{
    QFile f(AChemin);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    AOctets = f.readAll();
    // readAll gives back what it could read even after an error, so the error state decides. On
    // false, AOctets may hold part of the file and must not be used.
    return f.error() == QFileDevice::NoError;
}

// Checks run from the row to the path, the disk and then the content, so each failure gets its own
// result. RaiseException has to throw: the lines after each check use values that exist only if it
// passed.
Possede<TFluxSerialisable> TXiFichierExterne::GetStream(uint32_t ANumero)
{
    using C = TypeCompteRenduActionFichierExterne;
    try {
        TypeFichierExterne f;
        if (!TryGet(ANumero, f))
            TResultatFichierExterne::RaiseException(C::CRFEX_ArticleInexistant, QString::number(ANumero));
        const TStatutOu<QString> physique = CheminPhysique(f.Genre, f.CheminRelatif);
        if (!physique)
            TResultatFichierExterne::RaiseException(C::CRFEX_ErreurCopieFlux, physique.Message());
        const QString& chemin = physique.Valeur();
        // A file the row names and the disk lacks is told as missing, not as a failed copy.
        if (!QFileInfo::exists(chemin))
            TResultatFichierExterne::RaiseException(C::CRFEX_FichierInexistant, chemin);
        QByteArray octets;
        if (!LireFichier(chemin, octets))
            TResultatFichierExterne::RaiseException(C::CRFEX_ErreurCopieFlux, chemin);
        // Size is compared first, and the digest is computed only when the sizes agree. Checksum
        // case is ignored, so lower-case digits in a row match as well.
        if (octets.size() != f.Taille || CheckSumFichierExterne(octets).compare(f.Checksum, Qt::CaseInsensitive) != 0)
            TResultatFichierExterne::RaiseException(C::CRFEX_FichierDesynchroniseBase, chemin);
        auto flux = FairePossede<TFluxSerialisable>();
        flux->SetDonnees(octets);
        return flux;
    } catch (EResultat& e) {
        // Results raised by the checks above pass through unchanged. Without this test they would
        // be wrapped again and the caller would lose the precise code.
        if (Supports<IResultatFichierExterne>(e.GetResultat().get()))
            throw;
        TResultatFichierExterne::RaiseException(C::CRFEX_ErreurIndetermine, e.Message());
    } catch (const std::exception& e) {
        TResultatFichierExterne::RaiseException(C::CRFEX_ErreurIndetermine, QString::fromLocal8Bit(e.what()));
    }
}

// Two answers come back: the return value says whether the check could be made, AEnPhase what it
// found. A missing row or file is a completed check, so true with AEnPhase false; a file that
// cannot be read gives false for both.
bool TXiFichierExterne::FichierSynchroneBase(uint32_t ANumero, bool& AEnPhase)
{
    AEnPhase = false;
    TypeFichierExterne f;
    if (!TryGet(ANumero, f))
        return true;
    // A refused path is a file out of phase with the base, whatever the reason.
    const QString chemin = CheminPhysique(f.Genre, f.CheminRelatif).ValeurOu(QString());
    AEnPhase = !chemin.isEmpty() && QFileInfo(chemin).isFile();
    if (!AEnPhase)
        return true;
    QByteArray octets;
    if (!LireFichier(chemin, octets)) {
        AEnPhase = false;
        return false;
    }
    AEnPhase = octets.size() == f.Taille && CheckSumFichierExterne(octets).compare(f.Checksum, Qt::CaseInsensitive) == 0;
    return true;
}

IConfigurationFichierExterne* TXiFichierExterne::GetConfiguration()
{
    // A configuration made here has not been through Initialiser; ResetConfiguration is the method
    // that calls it with the base's name.
    if (!FConfiguration && FInstanciateurConfiguration)
        FConfiguration = FInstanciateurConfiguration->Instancier();
    return FConfiguration.get();
}

void TXiFichierExterne::ResetConfiguration(const QString& ANomBase)
{
    // Dropped first because GetConfiguration makes a new one only when none is held. Without an
    // instantiator the table ends up with no configuration.
    FConfiguration = nullptr;
    if (IConfigurationFichierExterne* c = GetConfiguration())
        c->Initialiser(ANomBase);
}

// The reference points into the current configuration, so take it again after ResetConfiguration.
const TAssociationGenreInformations& TXiFichierExterne::GetAssociationGenreInformations()
{
    IConfigurationFichierExterne* c = GetConfiguration();
    return c ? c->GetAssociationGenreInformations() : AssociationVide();
}

QString TXiFichierExterne::GetRacineRepertoireTransaction()
{
    IConfigurationFichierExterne* c = GetConfiguration();
    return c ? c->GetRacineRepertoireTransaction() : QString();
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeFichierExterne, TXiClientServeur_>;
// Pairs with the extern template declarations in the header, which stop other sources from making
// these instances themselves; without the definitions here they would fail to link.
template class TXiClientServeur<TypeFichierExterne>;
ORV_TABLE_XI_DEFINIE(TXiFichierExterne_Base, TXiClientServeur<TypeFichierExterne>)
ORV_TABLE_XI_DEFINIE(TXiFichierExterne, TXiFichierExterne_Base)

} // namespace orv
