#include "platform/system/VerrouPartage.h"

#include <cerrno>
#include <fcntl.h>

namespace orv {

namespace {

enum OctetReserve : int64_t { OctetAccesLecture = 0, OctetAccesEcriture = 1, OctetRefusLecture = 2, OctetRefusEcriture = 3 };

int VerrouOctet(int AHandle, int ACommande, short AType, int64_t AOctet, int64_t ALongueur, short* ATypeTrouve = nullptr)
{
    struct flock verrou = {};
    verrou.l_type = AType;
    verrou.l_whence = SEEK_SET;
    verrou.l_start = TVerrouPartage::PositionReservee + AOctet;
    verrou.l_len = ALongueur;
    const int r = ::fcntl(AHandle, ACommande, &verrou);
    if (ATypeTrouve)
        *ATypeTrouve = verrou.l_type;
    return r;
}

// True when another open file description holds a lock on the byte; -1 on a system failure.
int OccupeParAutrui(int AHandle, int64_t AOctet)
{
    short trouve = F_UNLCK;
    if (VerrouOctet(AHandle, F_OFD_GETLK, F_WRLCK, AOctet, 1, &trouve) != 0)
        return -1;
    return trouve != F_UNLCK ? 1 : 0;
}

} // namespace

TypeResultatVerrou TVerrouPartage::Poser(int AHandle, TypeAccesPartage AAcces, TypeRefusPartage ARefus, int* AErrno)
{
    const bool ecriture = AAcces == TypeAccesPartage::LectureEcriture;
    const bool refusLecture = ARefus == TypeRefusPartage::Tout;
    const bool refusEcriture = ARefus != TypeRefusPartage::Aucun;

    // First declare what this opener holds and refuses, then look at the others: two openers
    // racing both see each other's locks, so they can never both be accepted.
    int64_t octets[4];
    int n = 0;
    octets[n++] = OctetAccesLecture;
    if (ecriture)
        octets[n++] = OctetAccesEcriture;
    if (refusLecture)
        octets[n++] = OctetRefusLecture;
    if (refusEcriture)
        octets[n++] = OctetRefusEcriture;
    for (int i = 0; i < n; ++i) {
        if (VerrouOctet(AHandle, F_OFD_SETLK, F_RDLCK, octets[i], 1) != 0) {
            if (AErrno)
                *AErrno = errno;
            Lever(AHandle);
            return TypeResultatVerrou::Erreur;
        }
    }

    // Conflicts: an access refused by another opener, or a refusal of an access another holds.
    int64_t aVerifier[4];
    int m = 0;
    aVerifier[m++] = OctetRefusLecture;
    if (ecriture)
        aVerifier[m++] = OctetRefusEcriture;
    if (refusLecture)
        aVerifier[m++] = OctetAccesLecture;
    if (refusEcriture)
        aVerifier[m++] = OctetAccesEcriture;
    for (int i = 0; i < m; ++i) {
        const int occupe = OccupeParAutrui(AHandle, aVerifier[i]);
        if (occupe != 0) {
            if (occupe < 0 && AErrno)
                *AErrno = errno;
            Lever(AHandle);
            return occupe < 0 ? TypeResultatVerrou::Erreur : TypeResultatVerrou::Conflit;
        }
    }
    return TypeResultatVerrou::Pose;
}

TypeOuvertureAutrui TVerrouPartage::DecrireAutrui(int AHandle)
{
    TypeOuvertureAutrui r;
    r.Ecriture = OccupeParAutrui(AHandle, OctetAccesEcriture) > 0;
    r.RefusEcriture = OccupeParAutrui(AHandle, OctetRefusEcriture) > 0;
    r.RefusLecture = OccupeParAutrui(AHandle, OctetRefusLecture) > 0;
    return r;
}

void TVerrouPartage::Lever(int AHandle)
{
    const int erreur = errno;
    VerrouOctet(AHandle, F_OFD_SETLK, F_UNLCK, 0, 4);
    errno = erreur;
}

} // namespace orv
