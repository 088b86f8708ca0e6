// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A message server of the tests' own: `nats-server` on the loopback, on a free port, with
// the project's configuration, stopped (or stopped and started again) by the test itself.

#include "tests/Attente.h"

#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>

#include <csignal>
#include <sys/prctl.h>

class TServeurNats {
public:
    explicit TServeurNats(quint16 port = 0) : port_(port ? port : PortLibre()) {}
    // Another configuration than the project's (a file the test wrote).
    void FixeConfiguration(const QString& chemin) { configuration_ = chemin; }
    ~TServeurNats() { Arrete(); }

    static quint16 PortLibre() {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        return s.serverPort();
    }

    // Whether it answers.
    bool Demarre() {
        processus_.setProgram(QStringLiteral("nats-server"));
        QStringList args{QStringLiteral("-a"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                         QString::number(port_)};
        const QString conf = configuration_.isEmpty()
                                 ? QStringLiteral(KT_SOURCE_DIR "/installation/nats-server.conf")
                                 : configuration_;
        if (QFile::exists(conf)) args << QStringLiteral("-c") << conf;
        processus_.setArguments(args);
        // A test that dies takes its server with it.
        processus_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        processus_.setStandardOutputFile(QProcess::nullDevice());
        processus_.setStandardErrorFile(QProcess::nullDevice());
        processus_.start();
        if (!processus_.waitForStarted(10000)) return false;
        return Attend(
                   [&] {
                       if (processus_.state() == QProcess::NotRunning) return true;
                       QTcpSocket s;
                       s.connectToHost(QHostAddress::LocalHost, port_);
                       return s.waitForConnected(200);
                   },
                   20000) &&
               processus_.state() == QProcess::Running;
    }
    void Arrete() {
        if (processus_.state() == QProcess::NotRunning) return;
        processus_.kill();
        processus_.waitForFinished(10000);
    }
    QString Adresse() const { return QStringLiteral("nats://127.0.0.1:%1").arg(port_); }
    quint16 Port() const { return port_; }
    qint64 Pid() const { return processus_.processId(); }

private:
    quint16 port_;
    QString configuration_;
    QProcess processus_;
};
