// Signed installers: the check that decides whether an installer may start, and the administrator's tools
// run as the real program (--make-update-key, --sign-installer).
#include "core/update_signature.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

using UpdateSignature::Check;

// The folder must already exist, since none is made here. A file that cannot be opened or is
// written short ends the whole test program through qFatal. The file is closed on return, so a
// check or a child process started next finds every byte on disk.
void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A missing or unreadable file gives the same empty result as an empty one, so callers that need
// the file to exist must check that in another way.
QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Run
{
    // Stays -1 when the program did not start, ran too long or crashed, so such a run cannot pass
    // for one of the expected codes 0, 1 and 2.
    int exitCode = -1;
    QString out, err;
};

// Runs the built program as a separate process and collects what it printed. Both outputs are read
// only after it has ended, so they are complete.
Run program(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(VP_BINARY_DIR "/" VP_PROGRAM_NAME), args);
    Run r;
    // waitForFinished also returns false when the program could not be started, not only after 30
    // seconds. Either way the untouched Run comes back, with -1 and empty texts.
    if (!p.waitForFinished(30000)) {
        p.kill();
        return r;
    }
    // QProcess gives a meaningful exit code only after a normal exit, so a crash is turned into -1
    // here.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Returns the first matching line with its "public_key=" prefix still on it, or a null string when
// there is none. Callers that need the bare key cut the prefix off.
QString publicKeyLine(const QString &output)
{
    for (const QString &line : output.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("public_key=")))
            return line;
    return QString();
}

} // namespace

// The tests share one temporary folder and run in the order they are declared. Files that one
// leaves there, such as setup.exe.sig and the key made by the tool, are used by later ones.
class TestUpdateSigning : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Optional because the keys are generated only in initTestCase. Nothing may dereference them
    // before that has run.
    std::optional<UpdateSignature::SecretKey> key;
    std::optional<UpdateSignature::SecretKey> other;
    QByteArray setup;

    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    void initTestCase()
    {
        key.emplace(UpdateSignature::SecretKey::generate());
        other.emplace(UpdateSignature::SecretKey::generate());
        // Long enough that a changed byte can sit far inside it, with an ending that differs from
        // the repeated filler.
        setup = QByteArray(300 * 1024, 'i') + "vége";
        write(path(QStringLiteral("setup.exe")), setup);
        // sign() reads the installer from its path, so setup.exe has to be written before this
        // line.
        write(path(QStringLiteral("setup.exe.sig")), key->sign(path(QStringLiteral("setup.exe"))));
    }

    void verifiesOnlyTheSignedBytesUnderTheKey_data()
    {
        QTest::addColumn<QByteArray>("installer"); // "" for a missing file
        QTest::addColumn<QByteArray>("signature"); // "" for a missing file
        QTest::addColumn<QString>("publicKey");
        QTest::addColumn<int>("check");
        const QByteArray good = key->sign(path(QStringLiteral("setup.exe")));
        QByteArray changed = setup;
        // Index 1000 lies in the run of 'i', so the length stays the same and only the content
        // differs.
        changed[1000] = 'j';
        QByteArray flipped = good;
        // XOR with 1 flips the lowest bit of one byte. The signature keeps its length, so the
        // expected result is Mismatch and not NoSignature.
        flipped[10] = char(flipped[10] ^ 1);
        // The same bytes as setup.exe, so in the row built from this signature the key is the only
        // difference.
        write(path(QStringLiteral("other.exe")), setup);
        const QByteArray othersSignature = other->sign(path(QStringLiteral("other.exe")));
        const QString pk = key->publicKey();
        QTest::newRow("good") << setup << good << pk << int(Check::Good);
        QTest::newRow("installer with a changed byte") << changed << good << pk << int(Check::Mismatch);
        QTest::newRow("signature with a changed bit") << setup << flipped << pk << int(Check::Mismatch);
        QTest::newRow("another key's signature") << setup << othersSignature << pk << int(Check::Mismatch);
        QTest::newRow("checked under another key") << setup << good << other->publicKey() << int(Check::Mismatch);
        QTest::newRow("no signature file") << setup << QByteArray() << pk << int(Check::NoSignature);
        // A signature file of the wrong length is expected to count as no signature at all. One
        // byte too few is enough, and so is a single added newline in the next row.
        QTest::newRow("short signature") << setup << good.left(63) << pk << int(Check::NoSignature);
        QTest::newRow("long signature") << setup << good + "\n" << pk << int(Check::NoSignature);
        QTest::newRow("no installer") << QByteArray() << good << pk << int(Check::NoInstaller);
        // An empty key has its own result, NoKey. A key that is present but unusable gives BadKey,
        // as in the three rows below.
        QTest::newRow("no public key") << setup << good << QString() << int(Check::NoKey);
        QTest::newRow("key not base64") << setup << good << QStringLiteral("nem kulcs!") << int(Check::BadKey);
        QTest::newRow("key too short") << setup << good << pk.left(40) << int(Check::BadKey);
        // The key is expected to be taken exactly as given: a trailing blank is not trimmed away
        // but makes it a bad key.
        QTest::newRow("key with a blank") << setup << good << pk + QLatin1Char(' ') << int(Check::BadKey);
    }

    void verifiesOnlyTheSignedBytesUnderTheKey()
    {
        QFETCH(QByteArray, installer);
        QFETCH(QByteArray, signature);
        QFETCH(QString, publicKey);
        QFETCH(int, check);
        // Each row gets its own files, named after its tag: "no installer" becomes
        // no_installer.exe. A file that is missing in one row is therefore never supplied by
        // another, as long as the tags differ.
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        const QString file = path(tag + QStringLiteral(".exe"));
        // An empty column means the file is not written at all, so this table cannot describe an
        // installer of zero bytes. The next test covers that one.
        if (!installer.isEmpty())
            write(file, installer);
        if (!signature.isEmpty())
            write(file + QStringLiteral(".sig"), signature);
        QCOMPARE(int(UpdateSignature::verify(file, file + QStringLiteral(".sig"), publicKey)), check);
    }

    // An empty installer is bytes like any other: its own signature verifies, another's does not.
    void anEmptyInstallerIsCheckedToo()
    {
        const QString empty = path(QStringLiteral("empty.exe"));
        write(empty, QByteArray());
        write(empty + QStringLiteral(".sig"), key->sign(empty));
        QCOMPARE(UpdateSignature::verify(empty, empty + QStringLiteral(".sig"), key->publicKey()), Check::Good);
        // setup.exe.sig is a valid signature by the same key over other bytes, so only the content
        // can cause the mismatch.
        QCOMPARE(UpdateSignature::verify(empty, path(QStringLiteral("setup.exe.sig")), key->publicKey()),
                 Check::Mismatch);
    }

    // The key made once: owner-only, never overwritten, never printed; its public half printed for
    // config.ini. Each installer signed with it verifies under that public key, and fails after a changed byte.
    void toolsMakeTheKeyAndSignInstallers()
    {
        const QString secret = path(QStringLiteral("frissites.kulcs"));
        const Run made = program({QStringLiteral("--make-update-key"), secret});
        QCOMPARE(made.exitCode, 0);
        // Compared for equality, so any group, other or execute permission fails the test. Qt
        // reports the owner's rights a second time as the User flags when the file belongs to the
        // current user, hence the four flags.
        QCOMPARE(QFileInfo(secret).permissions(),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
        QCOMPARE(QFileInfo(secret).size(), 64);
        // Without a public_key line this becomes an empty string, and the comparison below fails.
        const QString publicKey = publicKeyLine(made.out).mid(QStringLiteral("public_key=").size());
        QCOMPARE(publicKey, UpdateSignature::SecretKey::read(secret).publicKey());
        const QByteArray secretBytes = read(secret);
        // Base64 and hex are plain ASCII, so the conversion to Latin-1 cannot hide them, whatever
        // accented text surrounds them.
        for (const QByteArray &shown : {made.out.toLatin1(), made.err.toLatin1()}) {
            QVERIFY(!shown.contains(secretBytes.toBase64()));
            // The first half needs its own search: 32 bytes encode to text ending in "=", which
            // does not occur inside the encoding of all 64 bytes.
            QVERIFY(!shown.contains(secretBytes.left(32).toBase64()));
            QVERIFY(!shown.contains(secretBytes.toHex()));
        }

        const Run again = program({QStringLiteral("--make-update-key"), secret});
        QVERIFY(again.exitCode != 0);
        // A run that never finished would also have a non-zero code, but its error text would be
        // empty and fail here.
        QVERIFY2(again.err.contains(QStringLiteral("nem írom felül")), qPrintable(again.err));
        QCOMPARE(read(secret), secretBytes);

        const QString installer = path(QStringLiteral("vpsetup_win64.exe"));
        write(installer, setup);
        // The tool itself writes the .sig file beside the installer. The test only reads it below.
        const Run signedRun = program({QStringLiteral("--sign-installer"), installer, QStringLiteral("--key"), secret});
        QCOMPARE(signedRun.exitCode, 0);
        QCOMPARE(publicKeyLine(signedRun.out), QStringLiteral("public_key=") + publicKey);
        QVERIFY(!signedRun.out.contains(QString::fromLatin1(secretBytes.toBase64())));
        const QString signature = installer + QStringLiteral(".sig");
        QCOMPARE(UpdateSignature::verify(installer, signature, publicKey), Check::Good);
        QByteArray changed = setup;
        changed[0] = 'I';
        // The installer is overwritten while its signature stays, so the check that has just
        // succeeded must now fail.
        write(installer, changed);
        QCOMPARE(UpdateSignature::verify(installer, signature, publicKey), Check::Mismatch);
    }

    void toolsRefuseWhatIsNoKey_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        const QString installer = path(QStringLiteral("setup.exe"));
        // As long as a real key file, so it has to be refused for its content and not for its
        // size.
        write(path(QStringLiteral("nem_kulcs")), QByteArray(64, 'k'));
        // Exit code 2 is expected for an incomplete command line, 1 when the arguments are
        // complete but a file is missing or unusable.
        QTest::newRow("make: no file named") << QStringList{"--make-update-key"} << 2;
        QTest::newRow("sign: no key named") << QStringList{"--sign-installer", installer} << 2;
        QTest::newRow("sign: missing key file")
            << QStringList{"--sign-installer", installer, "--key", path(QStringLiteral("nincs"))} << 1;
        QTest::newRow("sign: 64 bytes that are no key")
            << QStringList{"--sign-installer", installer, "--key", path(QStringLiteral("nem_kulcs"))} << 1;
        // The key file named here is the one toolsMakeTheKeyAndSignInstallers left behind. With
        // that key present, the missing installer is the only reason to refuse.
        QTest::newRow("sign: missing installer") << QStringList{"--sign-installer", path(QStringLiteral("nincs.exe")),
                                                                "--key", path(QStringLiteral("frissites.kulcs"))}
                                                 << 1;
    }

    void toolsRefuseWhatIsNoKey()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        // setup.exe already has a signature from initTestCase. A refused run must not replace,
        // shorten or remove it.
        const QByteArray before = read(path(QStringLiteral("setup.exe.sig")));
        const Run r = program(args);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY(!r.err.isEmpty());
        QCOMPARE(read(path(QStringLiteral("setup.exe.sig"))), before);
    }
};

// No widgets are used in this process, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TestUpdateSigning)
#include "tst_update_signing.moc"
