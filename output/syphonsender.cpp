/*
 * Answers every operation with a fixed result: starting fails, publishing does nothing and
 * receiving gives a null image.
 */
#include "output/syphonsender.h"

SyphonSender::SyphonSender() = default;

SyphonSender::~SyphonSender() = default;

bool SyphonSender::start(const QString &)
{
    return false;
}

void SyphonSender::publish(const QImage &) { }

QImage SyphonSender::receiveOnce(int)
{
    return {};
}
